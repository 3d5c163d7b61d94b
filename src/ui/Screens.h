#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** What JUCE knows of the screens, asked so that nothing fails where it has found none.

    That is the case on a machine without a display, or in a host whose DISPLAY names one that does not exist; JUCE
    looks only once in a process. Its own calls that need a screen then read one that is not there. Message thread only.
*/
struct Screens
{
    /** Whether there is a screen to show a window on. */
    static bool areAvailable();

    /** The width of the component's parent, or while it has none, of the screen it is on; without screens, its own. */
    static int getParentWidth (const juce::Component&);
};

} // namespace vrnx
