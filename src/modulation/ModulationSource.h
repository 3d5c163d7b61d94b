#pragma once

#include "items/AudioItem.h"
#include "modulation/ModulationSourceList.h"
#include "parameters/ModulationNode.h"

namespace vrnx
{

/** An item that produces a value for every sample: once for all voices, in its value buffer, and once for each voice.

    A product derives its sources from this, and fills the outputs. Message thread only, apart from those.
*/
class ModulationSource : public ModulationNode,
                         public virtual AudioItem
{
public:
    /** Called by ModulationTarget::connectSource, which puts the result into its list. May return null. */
    virtual std::unique_ptr<ModulationConnection>
    createConnection (ModulationTarget*, int targetIndex, juce::UndoManager*) = 0;

    /** What stored connections refer to the source by. */
    virtual juce::String getIdString() const { return getId().toString(); }
    virtual bool matchesId (const juce::String& text) const { return getIdString() == text; }

    /** Sizes both outputs to the block, and clears them. */
    void prepare (double sampleRate, int blockSize) override;
    void prepareToPlay (double sampleRate, int blockSize) override { prepare (sampleRate, blockSize); }
    void releaseResources() override;

    ValueBuffer& getPerVoiceOutput() { return perVoiceOutput; }

    bool hasConnectionTo (const ModulationTarget*) const;
    void refreshConnections();

    /** Undoably if there is an undo manager. */
    void trashConnections (juce::UndoManager*);

    /** The list that the source is in, if that is a source list. */
    ModulationSourceList* getSourceList() const { return sourceList; }

    bool isBuiltIn() const { return builtIn; }
    bool hasPrivateBuffer() const { return privateBuffer; }

    juce::String getIconName() const override { return "start"; }
    virtual juce::Path getIconPath() const;

    /** Its tile. */
    std::unique_ptr<juce::Component> createComponent() override;

    bool isRemovable() const override { return ! builtIn && AudioItem::isRemovable(); }
    void muteSoloChanged() override { refreshConnections(); }
    void setOwnerList (List*) override;
    void aboutToBeTrashed (VRNXHistory*) override;

    static constexpr auto staticTypeName = "ModulationSource";
    juce::String getStaticTypeName() const override { return staticTypeName; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

protected:
    /** A built-in source cannot be removed, any more than a locked one. */
    bool builtIn = false;

    /** Gives each target the buffer of its own connection, in place of the shared output. */
    bool privateBuffer = false;

    /** The wired connections. One that is voice-constant is also in one of the other two. */
    juce::Array<ModulationConnection*> monoConnections, polyConnections, voiceConstantConnections;

private:
    // A connection wires and unwires itself.
    friend class ModulationConnection;

    juce::WeakReference<ModulationSourceList> sourceList;
    ValueBuffer perVoiceOutput;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationSource)
};

} // namespace vrnx
