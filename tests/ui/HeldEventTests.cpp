#include "support/Messages.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
namespace vrnx::test
{
namespace
{

struct PressCounter : juce::Component
{
    void paint (juce::Graphics&) override { ++paints; }
    void mouseDown (const juce::MouseEvent&) override { ++presses; }

    int paints = 0, presses = 0;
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

    // Until the window manager has given the window the focus and the window has been painted, more events are on
    // their way, and they would bring the held ones along.
    ASSERT_TRUE (runUntil ([&] { return run ("xwininfo -stats -id " + id).contains ("IsViewable"); }));
    ASSERT_TRUE (runUntil ([&] { return window.getPeer()->isFocused() && window.paints > 0; }));
    deliverMessages();

    ASSERT_TRUE (run ("xdotool mousemove --window " + id + " 50 50").isEmpty());
    ASSERT_TRUE (runUntil ([&] { return window.isMouseOver(); }));
    deliverMessages();

    // Sent to the window, the click has reached this process's connection by the time xdotool has gone, and comes
    // ahead of the focus check's answer.
    run ("xdotool click --window " + id + " 1");
    window.getPeer()->isFocused();

    deliverMessages();
    EXPECT_EQ (window.presses, 1);
}

} // namespace
} // namespace vrnx::test
#endif
