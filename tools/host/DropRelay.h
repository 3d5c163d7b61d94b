#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx::host
{

/** Passes the files that are dragged over a window on to the plug-in's editor inside it. X11 only.

    X11 offers a drag to top-level windows alone, so an embedded editor hears of it only through its host. The window
    must outlive the relay. Message thread only.
*/
class DropRelay : private juce::Timer
{
public:
    explicit DropRelay (juce::Component& topLevelWindow);
    ~DropRelay() override;

private:
    // Keeps Xlib's macros out of this header.
    class Proxy;

    void timerCallback() override;

    const std::unique_ptr<Proxy> proxy;
};

} // namespace vrnx::host
