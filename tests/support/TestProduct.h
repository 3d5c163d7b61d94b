#pragma once

#include "frame/VRNXFrame.h"
#include "presets/SimpleProduct.h"

namespace vrnx::test
{

/** A product "Tester" that makes no sound. It has two plug-in parameters, and a note as content of its own. */
class TestProduct : public SimpleProduct<Preset>
{
public:
    /** The frame owns the product. */
    static TestProduct& addTo (VRNXFrame& owner) { return *new TestProduct (owner); }

    PresetListBase& presets() { return *getPresetList(); }

    /** Saves the current state under that path in the user's preset folder. */
    juce::File savePreset (const juce::String& relativePath);

    void prepareToPlay (double rate, int /*blockSize*/) override { preparedRate = rate; }
    void releaseResources() override { preparedRate = 0.0; }
    void reset() override { note.clear(); }

    int getNumParameters() const override;
    Parameter* getParameter (int index) const override;

    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;
    std::unique_ptr<Preset> createPreset (PresetListBase*) override;
    void presetLoaded (PresetListBase*, const juce::XmlElement&, juce::UndoManager*) override;

    SimpleParameter level { "level", 0.0, 10.0, 5.0 }, tone { "tone", -1.0, 1.0, 0.0 };
    juce::String note;
    double preparedRate = 0.0;

    /** Each runs once, in the middle of the next making or loading of a preset: the place for a host's thread to act. */
    std::function<void()> whileMaking, whileLoading;

protected:
    explicit TestProduct (VRNXFrame& owner);

private:
    static void interrupt (std::function<void()>&);
};

/** A frame with a TestProduct in it. */
struct TestInstance
{
    VRNXFrame frame;
    TestProduct& product = TestProduct::addTo (frame);
    PresetListBase& presets = product.presets();
    VRNXHistory& history = frame.getHistory();
};

/** The state as a host keeps it. */
juce::MemoryBlock saveState (juce::AudioProcessor&);
void restoreState (juce::AudioProcessor&, const juce::MemoryBlock&);

/** Copies the text table and the factory presets that ship with Quenza to where a product of that name finds them. */
void installProductData (const juce::String& typeName = "Quenza");

} // namespace vrnx::test
