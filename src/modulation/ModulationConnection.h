#pragma once

#include "modulation/ModulationSource.h"
#include "parameters/DeZipper.h"

namespace vrnx
{

/** Routes one source to one target, with a depth and a smoother of its own.

    A ModulationList owns it. It is wired into its source and its target exactly while it would have an effect, so
    audio code walks only connections that count. Message thread only, under the audio lock; audio code reads the
    source, the depth and the value buffer.
*/
class ModulationConnection : public AudioItem,
                             public juce::ChangeListener
{
public:
    static constexpr auto sourceIdAttribute = "sourceid";
    static constexpr auto targetIndexAttribute = "targetindex";
    static constexpr auto sourceTag = "source";

    ModulationConnection (ModulationSource& from, ModulationTarget& to, int indexInTarget = 0);
    ~ModulationConnection() override;

    /** Null once they are gone. */
    ModulationSource* getSource() const { return source; }
    ModulationTarget* getTarget() const { return target; }
    int getTargetIndex() const { return targetIndex; }

    PercentageParameter& getDepthParameter() { return depth; }
    PercentageParameter& getSpeedParameter() { return smoother.speed; }

    /** The values that the target reads for this block. Null before the first wiring, and once the source is gone. */
    const ValueBuffer* getValueBuffer() const { return source != nullptr ? readRecord : nullptr; }

    /** Whether it reads the source's per-voice output. */
    bool isPoly() const { return poly; }
    void setPoly (bool);

    /** Whether it delivers one value for all voices. */
    virtual bool isVoiceConstant() const { return voiceConstant; }
    void setVoiceConstant (bool);

    bool isHighlighted() const { return highlighted; }
    void setHighlighted (bool);
    void hideEndpointViews();

    /** In a live list, audible, with a depth, an audible source and a target. */
    bool isEffective() const;
    bool isConnected() const;

    /** Wires the connection afresh, or unwires it if it has no effect. */
    void refresh();

    /** Like removeToTrash, but a source that was made for the connection stays. Undoably if there is a history. */
    void trashWithoutSource (VRNXHistory*);

    /** The form in which the target stores it. Null if the source is gone. */
    virtual std::unique_ptr<juce::XmlElement> createXml (int flags);
    virtual void readFromXml (const juce::XmlElement&, int flags, juce::UndoManager*);

    /** Its row with the sliders. In a list box it has the plain row of an item, which createComponent makes. */
    std::unique_ptr<juce::Component> createView() override;

    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override;
    void muteSoloChanged() override { refresh(); }
    void setOwnerList (List*) override;
    void aboutToBeTrashed (VRNXHistory*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

protected:
    virtual void connect();
    virtual void disconnect();
    virtual void connected() {}
    virtual void disconnected() {}

    /** What the target reads when the values are smoothed or private. A subclass fills it. */
    ValueBuffer ownBuffer;

private:
    bool isInLiveList() const;
    const ValueBuffer* chooseRecord() const;
    juce::Array<ModulationNode*> getLivingEnds() const;
    void leaveEnds();

    juce::WeakReference<ModulationSource> source;
    juce::WeakReference<ModulationTarget> target;
    int targetIndex;

    PercentageParameter depth;
    DeZipper smoother;
    float stepping = 1.0f;
    bool poly, voiceConstant, highlighted = false, takesSourceAlong = true;

    const ValueBuffer* readRecord = nullptr;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationConnection)
};

} // namespace vrnx
