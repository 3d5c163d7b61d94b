#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** Keeps the X errors of the plug-in's own windows from ending the host.

    Inside a plug-in JUCE installs no X error handler, and Xlib's default one ends the process. A host causes such
    errors with the window that it puts an editor into: one that does not exist, or one that it destroys while the
    editor is still inside. JUCE speaks to X through a display connection of its own, so while this is installed, the
    errors on that connection are ignored, and every other error goes to the handler that was current before, which is
    the host's or Xlib's default: a host still hears of its own.

    One instance for the process, installed by the first editor, and removed once the last editor's window is gone, or
    else at shutdown, before JUCE closes its display: a host then finds its own handler current again. Removing lets
    the errors still on their way arrive first, and puts the earlier handler back, unless another has been installed over
    this one since: then this one stays where that one may pass errors on to it, and passes every error on. On the
    message thread, or under its lock. Does nothing on Windows, or without a display.
*/
class XErrorFilter : public juce::DeletedAtShutdown
{
public:
    ~XErrorFilter() override;

    /** Installs the filter, unless it is. */
    static void install();

    /** Removes the filter if JUCE has no window left. For the plug-in wrappers, once they have closed an editor. */
    static void removeOnceNoWindowIsLeft();

private:
    XErrorFilter();

    JUCE_DECLARE_SINGLETON (XErrorFilter, false)
};

} // namespace vrnx
