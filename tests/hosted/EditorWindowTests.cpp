#include "host/EditorWindow.h"
#include "hosted/HostedTest.h"
#include "support/Messages.h"

#if JUCE_LINUX
    #include <X11/Xlib.h>
#endif

namespace vrnx::test
{
namespace
{

VRNX_TEST_BOTH_INTERFACES (EditorInAHost);

TEST_P (EditorInAHost, OpensAndClosesWhileTheInstrumentPlays)
{
    const auto plugin = loadWithSample (writeTones());
    ASSERT_TRUE (plugin->getInstance().hasEditor());

    for (int round = 0; round < 2; ++round)
    {
        const host::EditorWindow window (*plugin);
        const auto* editor = window.getContentComponent();
        ASSERT_NE (editor, nullptr);

        EXPECT_TRUE (runUntil ([&] { return editor->getWidth() == 800 && editor->getHeight() == 600; }))
            << editor->getBounds().toString();

        // No outcome depends on this time: it gives the editor's timers and its OpenGL thread something to be in the
        // middle of when the window closes.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
        EXPECT_GT (getPeak (sweep (*plugin)), 0.4f);
    }
}

#if JUCE_LINUX
// A window put on the screen before the editor is in it is first given the smallest size that a window may have. Each
// size is answered in its own time, and under load the late answer to that first one shrank the editor after it had
// been shown, so that the plug-in stored that size as the host's choice.
TEST_P (EditorInAHost, ItsWindowIsGivenNoSizeButTheEditors)
{
    const auto plugin = load();
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    ASSERT_NE (display, nullptr);
    XSelectInput (display.get(), DefaultRootWindow (display.get()), SubstructureNotifyMask);
    XSync (display.get(), False);

    const host::EditorWindow window (*plugin);

    // A question on the window's own connection has the server take its requests first. The window manager answers
    // them in its own time, so the sizes are read until the editor's has come, for longer than any machine needs.
    ASSERT_NE (window.getPeer(), nullptr);
    window.getPeer()->isMinimised();

    // JUCE makes each window at 1 by 1, and then asks for its sizes: these are the ones the server gave it.
    juce::StringArray sizes;
    const auto giveUp = juce::Time::getMillisecondCounter() + 30000;

    while (! sizes.contains ("800x600") && juce::Time::getMillisecondCounter() < giveUp)
    {
        XSync (display.get(), False);
        XEvent event;

        if (! XCheckTypedEvent (display.get(), ConfigureNotify, &event))
            juce::Thread::yield();
        else if (event.xconfigure.window == (::Window) window.getWindowHandle())
            sizes.addIfNotAlreadyThere (juce::String (event.xconfigure.width) + "x"
                                        + juce::String (event.xconfigure.height));
    }

    EXPECT_EQ (sizes.joinIntoString (", "), "800x600");
}
#endif

} // namespace
} // namespace vrnx::test
