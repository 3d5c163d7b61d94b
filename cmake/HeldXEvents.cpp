// Part of the mended event loop, on Linux: see MendedModules.cmake.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include <juce_events/native/juce_linux_EventLoopInternal.h>

namespace juce
{

/** Hands on the events that Xlib has read from the display's connection and holds, which the connection's descriptor
    no longer tells of. Asking after reading also takes in those that the layer below Xlib has read without queueing
    them yet, as it does when they come with an answer. Message thread only.
*/
void dispatchHeldXEvents()
{
    auto* windowSystem = XWindowSystem::getInstanceWithoutCreating();

    if (windowSystem == nullptr || ! windowSystem->isX11Available() || windowSystem->getDisplay() == nullptr)
        return;

    auto* display = windowSystem->getDisplay();
    const auto* symbols = X11Symbols::getInstance();

    const auto holdsEvents = [&]
    {
        XWindowSystemUtilities::ScopedXLock lock;
        return symbols->xEventsQueued (display, QueuedAfterReading) > 0;
    };

    if (holdsEvents())
        LinuxEventLoopInternal::invokeEventLoopCallbackForFd (symbols->xConnectionNumber (display));
}

} // namespace juce
