/*
 * Implements a product whose own content is one note, so that a test can follow it into and out of
 * presets. Making and loading a preset both let the base class go first, then run a one-shot hook,
 * and then write or read the note.
 */
#include "support/TestProduct.h"

#include <gtest/gtest.h>

namespace vrnx::test
{

TestProduct::TestProduct (VRNXFrame& owner) : SimpleProduct (owner, "Tester")
{
    owner.getPluginParameters().addParameter (&level);
    owner.getPluginParameters().addParameter (&tone);
}

juce::File TestProduct::savePreset (const juce::String& relativePath)
{
    const auto* saved = presets().savePresetFile (presets().getUserFolder().getChildFile (relativePath));
    // A failed save gives an empty File, which a test can tell from a real path.
    return saved != nullptr ? saved->getFile() : juce::File();
}

int TestProduct::getNumParameters() const
{
    return getFrame()->getPluginParameters().size();
}

Parameter* TestProduct::getParameter (int index) const
{
    return getFrame()->getPluginParameters().getParameter (index);
}

void TestProduct::writeXml (juce::XmlElement& element, int)
{
    element.createNewChildElement ("note")->setAttribute ("text", note);
}

void TestProduct::readXml (const juce::XmlElement& element, int, juce::UndoManager*)
{
    const auto* stored = element.getChildByName ("note");
    // XML without a note clears the present one instead of leaving it in place.
    note = stored != nullptr ? stored->getStringAttribute ("text") : juce::String();
}

void TestProduct::interrupt (std::function<void()>& interruption)
{
    // The slot is emptied before the call, so a hook that makes or loads a preset itself does not
    // run again, and it may set its own successor.
    if (const auto once = std::exchange (interruption, nullptr))
        once();
}

std::unique_ptr<Preset> TestProduct::createPreset (PresetListBase* requester)
{
    auto preset = SimpleProduct::createPreset (requester);
    interrupt (whileMaking);
    // As this comes after the hook, a note that the hook changes ends up in the preset.
    writeXml (*preset, XmlFlags::preset);
    return preset;
}

void TestProduct::presetLoaded (PresetListBase* sender, const juce::XmlElement& preset, juce::UndoManager* undo)
{
    SimpleProduct::presetLoaded (sender, preset, undo);
    interrupt (whileLoading);
    readXml (preset, XmlFlags::preset, undo);
}

juce::MemoryBlock saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void restoreState (juce::AudioProcessor& processor, const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), (int) state.getSize());
}

void installProductData (const juce::String& typeName)
{
    const auto shipped = juce::File (VRNX_SHIPPED_DATA).getChildFile ("VRNX/Quenza");
    EXPECT_TRUE (shipped.copyDirectoryTo (Product::getCommonDataFolder().getChildFile (typeName)));
}

} // namespace vrnx::test
