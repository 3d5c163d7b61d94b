#include "host/EditorWindow.h"
#include "hosted/HostedTest.h"
#include "support/Messages.h"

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

} // namespace
} // namespace vrnx::test
