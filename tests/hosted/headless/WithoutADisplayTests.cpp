#include "host/StateDocument.h"
#include "hosted/HostedTest.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace vrnx::test
{
namespace
{

/** A display number that no X server has: the process then runs as a host on a machine without a display does. */
constexpr auto missingDisplay = ":65535";

/** Before any test starts JUCE, here or in the library. */
class NoDisplay : public testing::Environment
{
    void SetUp() override { setenv ("DISPLAY", missingDisplay, 1); }
};

[[maybe_unused]] const auto* const noDisplay = testing::AddGlobalTestEnvironment (new NoDisplay);

/** Asks for the editor as a host does, and says what it got. */
juce::String askForEditor (host::HostedPlugin& plugin, Interface through)
{
    if (through == Interface::vst3)
        return std::unique_ptr<juce::AudioProcessorEditor> (plugin.getInstance().createEditorIfNeeded()) != nullptr
                   ? "a view"
                   : "no view";

    // VST 2's own numbers. A host asks for the size first, then opens the editor inside a window of its own.
    constexpr int getRectangle = 13, open = 14, close = 15;
    constexpr juce::pointer_sized_int someWindow = 1;

    void* rectangle = nullptr;
    auto* instance = &plugin.getInstance();
    const auto sized = juce::VSTPluginFormat::dispatcher (instance, getRectangle, 0, 0, &rectangle, 0.0f);
    const auto opened = juce::VSTPluginFormat::dispatcher (instance, open, 0, 0, (void*) someWindow, 0.0f);
    juce::VSTPluginFormat::dispatcher (instance, close, 0, 0, nullptr, 0.0f);

    return juce::String (sized != 0 || rectangle != nullptr ? "a rectangle" : "no rectangle") + ", "
           + (opened != 0 ? "opened" : "not opened");
}

VRNX_TEST_BOTH_INTERFACES (WithoutADisplay);

TEST_P (WithoutADisplay, AHostGetsNoEditorWhileTheInstrumentPlaysAndKeepsItsState)
{
    ASSERT_TRUE (juce::Desktop::getInstance().getDisplays().displays.isEmpty()) << "This process reaches a display.";

    const auto plugin = loadWithSample (writeTones());
    EXPECT_EQ (askForEditor (*plugin, GetParam()),
               GetParam() == Interface::vst3 ? "no view" : "no rectangle, not opened");
    EXPECT_FALSE (plugin->getInstance().hasEditor());
    EXPECT_TRUE (playsTones (*plugin));

    const auto saved = plugin->getState();
    const auto restored = load();
    restored->setState (saved);
    restored->prepare (sampleRate, blockSize);

    const host::StateDocument before (saved), after (restored->getState());
    EXPECT_TRUE (after.getScratcher().isEquivalentTo (&before.getScratcher(), false)) << after.getRoot().toString();
    EXPECT_TRUE (playsTones (*restored));
}

} // namespace
} // namespace vrnx::test
