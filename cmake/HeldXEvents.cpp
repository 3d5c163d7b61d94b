// Part of the VST 3 wrapper's mended copy, on Linux: see MendedWrappers.cmake.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include <juce_events/native/juce_linux_EventLoopInternal.h>

namespace juce
{

/** Any Xlib call that waits for the server's answer, as timers, repaints and focus changes make, reads the events that
    came before it into Xlib's own queue. The connection then has nothing left to read, so the host's run loop, which
    watches only the connection, does not call for those events until more arrive: a click or a key is held back.
    This is called after each descriptor the host has handed on, and hands on the display's whenever Xlib holds events.
*/
void dispatchHeldXEvents (int handledFd)
{
    auto* windowSystem = XWindowSystem::getInstanceWithoutCreating();

    if (windowSystem == nullptr || ! windowSystem->isX11Available())
        return;

    auto* display = windowSystem->getDisplay();

    if (display == nullptr)
        return;

    const auto* symbols = X11Symbols::getInstance();
    const auto displayFd = symbols->xConnectionNumber (display);

    const auto holdsEvents = [&]
    {
        XWindowSystemUtilities::ScopedXLock lock;
        return symbols->xEventsQueued (display, QueuedAlready) > 0;
    };

    if (handledFd != displayFd && holdsEvents())
        LinuxEventLoopInternal::invokeEventLoopCallbackForFd (displayFd);
}

} // namespace juce
