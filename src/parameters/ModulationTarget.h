#pragma once

#include "core/XmlAble.h"
#include "parameters/ModulationInfo.h"
#include "parameters/ModulationNode.h"

namespace vrnx
{

class ModulationSource;

/** A node that modulation sources can be connected to. Every parameter is one.

    The connections belong to the list that its ModulationInfo names, and without one nothing connects. They are
    stored here, with their target. Message thread only; audio code reads the audio value and, under the audio lock,
    the applied connections.
*/
class ModulationTarget : public ModulationNode,
                         public ModulationInfo,
                         public virtual XmlAble
{
public:
    static constexpr int anyTargetIndex = -1;

    /** In the menu, a source has the id (position of its list + 1) * menuIdsPerList + its position in the list. */
    static constexpr int menuIdsPerList = 100;

    bool isTarget() const override { return true; }

    /** Hands the setting on to every connection. */
    void setPolyphonic (bool);

    /** The current value in the form that audio code wants. Any thread. */
    float getAudioValue() const { return audioValue; }

    virtual bool acceptsSource (ModulationSource*) const;

    /** Whether it accepts all of the sources, or else any of them. */
    virtual bool acceptsSources (const juce::Array<ModulationSource*>&, bool all) const;

    /** Null if the connection exists already, or cannot be made; the open transaction is then left as it was. */
    ModulationConnection* connectSource (ModulationSource*, int targetIndex, juce::UndoManager*);
    ModulationConnection* connectFromList (ModulationSourceList*, int sourceIndex, int targetIndex, juce::UndoManager*);

    /** Connects from the last source to the first, and returns the connections that were made. */
    juce::Array<ModulationConnection*>
    connectSources (const juce::Array<ModulationSource*>&, int targetIndex, juce::UndoManager*);

    ModulationConnection* findConnection (const ModulationSource*, int targetIndex) const;
    bool hasConnection (const ModulationSource*, int targetIndex) const;

    /** With an undo manager the connections go to the trash; without one they are deleted. */
    void removeAllConnections (juce::UndoManager*);

    /** The list that holds the source with that identity, or null. Sets the index to the source's position. */
    ModulationSourceList* findSourceById (const juce::String& sourceId, int& index) const;

    /** The connection list, if it accepts such a connection. */
    ModulationList* findListFor (const ModulationSource*, const ModulationNode* target) const;

    /** The wired connections whose values apply sample by sample. */
    const juce::Array<ModulationConnection*>& getAppliedConnections() const { return appliedConnections; }

    /** The wired connections that deliver one value for all voices. */
    const juce::Array<ModulationConnection*>& getVoiceConstantConnections() const { return voiceConstantConnections; }

    /** The entries of a slider's context menu. Their ids begin at menuIdsPerList. */
    void addModulationMenu (juce::PopupMenu&, int targetIndex);
    void handleModulationMenuResult (int result, juce::Component* where, int targetIndex);

    void writeModulations (juce::XmlElement&, int flags) const;

    /** Replaces every connection by those that the element holds. */
    void readModulations (const juce::XmlElement&, int flags, juce::UndoManager*);

    juce::String getStaticTypeName() const override { return "ModulationTarget"; }
    void writeXml (juce::XmlElement& element, int flags) override { writeModulations (element, flags); }
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    void setModulationFlags (bool bothAdditive) { setModulationFlags (bothAdditive, bothAdditive); }
    void setModulationFlags (bool baseIsAdditive, bool modulationIsAdditive);

    /** Whether the value is added to 0, or multiplies 1, to give the base of the per-sample values. */
    bool additiveBase = true;

    /** Whether a connection adds to the per-sample values, or scales them. */
    bool additiveModulation = true;

    /** The range and the first value of the depth of a new connection. */
    float minDepth = -1.0f, maxDepth = 1.0f, defaultDepth = 1.0f;

    /** If not, new connections are voice-constant. */
    bool takesPerVoiceValues = true;
    bool allowsVoiceSwitch = true;

    /** The sources that may not feed this target. */
    juce::Array<const ModulationNode*> excludedSources;

protected:
    std::atomic<float> audioValue { 0.0f };

private:
    // A connection wires and unwires itself.
    friend class ModulationConnection;

    ModulationSource* findOrCreateSource (const juce::XmlElement& connection, int flags, juce::UndoManager*);

    void addSourceEntries (juce::PopupMenu&, int targetIndex);
    void addFactoryEntries (juce::PopupMenu&) const;
    void toggleConnection (ModulationSource&, juce::Component* where, int targetIndex);
    void connectNewSource (ModulationSourceFactory&, int kind, juce::Component* where, int targetIndex);
    void connectAndShow (ModulationSource&, int targetIndex, juce::UndoManager*);

    juce::Array<ModulationConnection*> appliedConnections, voiceConstantConnections;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationTarget)
};

} // namespace vrnx
