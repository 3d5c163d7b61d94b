#pragma once

#include "core/PresetSource.h"
#include "core/PropertySource.h"
#include "core/SimpleNamableObject.h"
#include "core/XmlAble.h"
#include "frame/DataFolders.h"
#include "parameters/ParameterSource.h"
#include "parameters/SimpleParameter.h"

namespace vrnx
{

class VRNXFrame;

/** The content of one plug-in instance: what it sounds like, what it stores, and what its editor shows.

    Create it with new: it hands itself to the frame, which owns it from then on.
*/
class Product : public virtual XmlAble,
                public ParameterSource,
                public PresetSource,
                public virtual PropertySource,
                public virtual SimpleNamableObject,
                public DataFolders
{
public:
    /** The settings row that calls saveAsDefault. */
    class SafeDefaultButton;

    /** Also loads the product's text table. */
    Product (VRNXFrame& owner, const juce::String& typeName);
    ~Product() override;

    /** With its capitals. It names the plug-in, its folders and the root of its state. */
    juce::String getTypeName() const override { return getName(); }
    juce::String getStaticTypeName() const override { return getName(); }

    virtual float getFrameworkVersion() const { return 1.7f; }

    /** Null once the frame is being destroyed. */
    virtual VRNXFrame* getFrame() const;

    /** Holds the text table and the factory presets. */
    juce::File getProductDataFolder() const;

    virtual void prepareToPlay (double sampleRate, int blockSize) = 0;
    virtual void releaseResources() = 0;
    virtual void reset() {}

    /** The parts of the editor. Any may be null. */
    virtual std::unique_ptr<juce::Component> createEditorContent (juce::Component& editor);
    virtual std::unique_ptr<juce::Component> createStatusBar();
    virtual std::unique_ptr<juce::Component> createToolbar();

    /** How many seconds the mouse rests on something before its help is shown. */
    Parameter& getHelpDelay() { return helpDelay; }

    /** Null for a product without presets. */
    virtual XmlAble* getPresetList() { return nullptr; }

    /** A pair: what a product adds in one, it reads back in the other. These two handle the plug-in parameters. */
    std::unique_ptr<Preset> createPreset (PresetListBase* requester) override;
    void presetLoaded (PresetListBase*, const juce::XmlElement& preset, juce::UndoManager*) override;

    /** Writes the product to its default file, asking before it replaces one. Message thread only. */
    virtual void saveAsDefault();

    /** Reads that file, if there is one. The frame never calls it: a product that wants its default does. */
    virtual void loadDefault();

    void writeXml (juce::XmlElement&, int /*flags*/) override {}
    void readXml (const juce::XmlElement&, int /*flags*/, juce::UndoManager*) override {}

    int getNumParameters() const override { return 0; }
    Parameter* getParameter (int) const override { return nullptr; }

    juce::String getSectionName() const override { return "global settings"; }
    Rows getPropertyComponents (void* context) override;

private:
    juce::File getDefaultFile() const;

    SimpleParameter helpDelay { "helpDelay", 0.0, 2.0, 0.2 };
    juce::WeakReference<VRNXFrame> frame;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Product)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Product)
};

} // namespace vrnx
