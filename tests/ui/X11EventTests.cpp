#include "support/Messages.h"

#include <gtest/gtest.h>
#include <juce_gui_extra/juce_gui_extra.h>

#if JUCE_LINUX
namespace vrnx::test
{
namespace
{

struct PressCounter : juce::Component
{
    void paint (juce::Graphics&) override { ++paints; }
    void mouseDown (const juce::MouseEvent&) override
    {
        ++presses;

        if (onPress != nullptr)
            onPress();
    }

    int paints = 0, presses = 0;
    std::function<void()> onPress;
};

juce::String run (const juce::String& command)
{
    juce::ChildProcess shell;
    EXPECT_TRUE (shell.start (juce::StringArray { "sh", "-c", command }));
    return shell.readAllProcessOutput();
}

juce::String getWindowId (juce::Component& window)
{
    return juce::String ((juce::pointer_sized_int) window.getWindowHandle());
}

/** Shows a window of its own and waits until it is settled: focused and painted. Until then more events are on their
    way from the window manager and the painting, and they would bring along those that a test holds back.
*/
void showAndSettle (PressCounter& window)
{
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window.setVisible (true);
    window.toFront (true);

    const auto id = getWindowId (window);
    ASSERT_TRUE (runUntil ([&] { return run ("xwininfo -stats -id " + id).contains ("IsViewable"); }));
    ASSERT_TRUE (runUntil ([&] { return window.getPeer()->isFocused() && window.paints > 0; }));
    deliverMessages();
}

/** Moves the pointer into the window, and waits until the window knows. */
void pointInto (juce::Component& window, juce::Point<int> place)
{
    ASSERT_TRUE (run ("xdotool mousemove --window " + getWindowId (window) + " " + juce::String (place.x) + " "
                      + juce::String (place.y))
                     .isEmpty());
    ASSERT_TRUE (runUntil ([&] { return window.isMouseOver (true); }));
    deliverMessages();
}

// An Xlib call that waits for an answer reads the events that came before it into Xlib's queue, as the focus check
// below does; the display's connection then has nothing to read. They reached the window only once more events came.
TEST (HeldEvents, ThoseThatXlibHasReadReachTheirWindow)
{
    PressCounter window;
    window.setSize (200, 100);
    showAndSettle (window);
    pointInto (window, { 50, 50 });

    // Sent to the window, the click has reached this process's connection by the time xdotool has gone, and comes
    // ahead of the focus check's answer.
    run ("xdotool click --window " + getWindowId (window) + " 1");
    window.getPeer()->isFocused();

    deliverMessages();
    EXPECT_EQ (window.presses, 1);
}

// A host embeds a plug-in's window in one of its own, and answers that window's resizes later. A host closed in
// between, here by the click that comes after the resize, was used after it had gone.
TEST (EmbeddedWindows, AHostClosedBeforeItAnswersAResizeIsLeftAlone)
{
    PressCounter frame;
    frame.setSize (300, 200);
    auto host = std::make_unique<juce::XEmbedComponent> (false, false);
    host->setBounds (0, 0, 100, 100);
    frame.addAndMakeVisible (*host);
    showAndSettle (frame);

    // As a VST 3 editor does, it makes its window inside the host's.
    PressCounter plugin;
    plugin.setSize (100, 100);
    plugin.addToDesktop (0, (void*) host->getHostWindowID());
    plugin.setVisible (true);
    ASSERT_TRUE (runUntil ([&] { return plugin.paints > 0; }));
    deliverMessages();

    pointInto (frame, { 250, 150 });
    frame.onPress = [&] { host.reset(); };

    // The focus check waits until the display has taken the resize, so the click comes after it, and both are
    // handled before the host's answer.
    plugin.setSize (150, 150);
    plugin.getPeer()->isFocused();
    run ("xdotool click --window " + getWindowId (frame) + " 1");

    deliverMessages();
    EXPECT_EQ (host, nullptr);
}

} // namespace
} // namespace vrnx::test
#endif
