#include "support/Messages.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
namespace vrnx::test
{
namespace
{

struct PressCounter : juce::Component
{
    void mouseDown (const juce::MouseEvent&) override { ++presses; }

    int presses = 0;
};

juce::String run (const juce::String& command)
{
    juce::ChildProcess shell;
    EXPECT_TRUE (shell.start (juce::StringArray { "sh", "-c", command }));
    return shell.readAllProcessOutput();
}

// An Xlib call that waits for an answer reads the events that came before it into Xlib's queue, as the focus check
// below does; the display's connection then has nothing to read. They reached the window only once more events came.
TEST (HeldEvents, ThoseThatXlibHasReadReachTheirWindow)
{
    PressCounter window;
    window.setSize (200, 100);
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window.setVisible (true);
    window.toFront (true);

    const auto id = juce::String ((juce::pointer_sized_int) window.getWindowHandle());
    // Until the window manager has given the window the focus, its messages would bring the held events along.
    ASSERT_TRUE (runUntil ([&] { return run ("xwininfo -stats -id " + id).contains ("IsViewable"); }));
    ASSERT_TRUE (runUntil ([&] { return window.getPeer()->isFocused(); }));
    deliverMessages();

    // xdotool returns once the display has sent the events; nothing here reads them until the focus check.
    run ("xdotool mousemove --window " + id + " 50 50 click 1");
    window.getPeer()->isFocused();

    EXPECT_TRUE (runUntil ([&] { return window.presses == 1; }, 5000));
}

} // namespace
} // namespace vrnx::test
#endif
