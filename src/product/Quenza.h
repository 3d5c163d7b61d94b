#pragma once

#include "engine/routing/VRNXStudioFrame.h"
#include "instrument/ScratcherModule.h"
#include "presets/SimpleProduct.h"

namespace vrnx
{

/** The scratch instrument as a product: one ScratcherModule between the host's MIDI and the host's output.

    The module's content is the whole of its state, for the host and in presets alike. The frame owns it.
*/
class Quenza : public SimpleProduct<Preset>,
               public ParameterOption::Listener,
               public ParamaterRecalculator
{
public:
    /** A frame with a Quenza in it: one instance of the plug-in. Any thread. */
    static std::unique_ptr<VRNXStudioFrame> createInstance();

    explicit Quenza (VRNXStudioFrame& owner);

    /** In lower case. */
    virtual juce::String getProductName() const { return getTypeName().toLowerCase(); }

    ScratcherModule& getModule() { return module; }

    void prepareToPlay (double sampleRate, int blockSize) override { module.prepareToPlay (sampleRate, blockSize); }
    void releaseResources() override { module.releaseResources(); }

    std::unique_ptr<juce::Component> createEditorContent (juce::Component&) override { return module.createEditor(); }
    void addToPanel (juce::PropertyPanel&, void* context) override;

    std::unique_ptr<Preset> createPreset (PresetListBase*) override;
    void presetLoaded (PresetListBase*, const juce::XmlElement& preset, juce::UndoManager*) override;
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    bool optionChosen (Parameter*, ParameterOption*) override { return true; }
    void recalculate (Parameter* changed) override { module.getScratcher().recalculate (changed); }

private:
    ScratcherModule module;
};

} // namespace vrnx
