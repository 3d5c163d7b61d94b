#pragma once

#include "core/SharedInstance.h"
#include "core/XmlAbleFactoryManager.h"
#include "engine/fx/MultiFXChainElement.h"
#include "items/TypedAudioItemList.h"

namespace vrnx
{

/** The factories that chains make their elements with. It starts empty: a product enters those that it offers. */
class MultiFXChainElemtentManager : public XmlAbleFactoryManagerT<MultiFXChainElement>,
                                    public SharedInstance<MultiFXChainElemtentManager>
{
private:
    friend SharedInstance;
    MultiFXChainElemtentManager() = default;
};

/** An ordered, storable list of effects, which is an item itself and offers all their parameters as its own.

    It owns and prepares its elements. Whoever owns the chain runs the active ones. Message thread only.
*/
class MultiFXChain : public TypedAudioItemList<MultiFXChainElement>,
                     public ParameterSource,
                     public ModulationInfo,
                     public AudioItem,
                     public ModulationConnectionSource
{
public:
    MultiFXChain (VRNXHistory*, bool shouldBePolyphonic);

    /** The elements learn of a change when they are next prepared. */
    void setPolyphonic (bool shouldBePolyphonic) { polyphonic = shouldBePolyphonic; }
    bool isPolyphonic() const { return polyphonic; }

    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override;

    /** Of the active elements. */
    int getTotalLatency() const;
    int getTotalStateFrames() const;

    int getNumParameters() const override;
    Parameter* getParameter (int index) const override;
    void getModulationConnections (juce::Array<ModulationConnection*>& result) override;

    /** Without an element, asks the user what to make. */
    std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override;

    /** An element can only come from another chain if neither of the two is polyphonic. */
    bool isInterestedInDragSource (TromvekTreeItemDragAndDropComponent&);
    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent& drag) override
    {
        return isInterestedInDragSource (drag);
    }
    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent& drag) override { takeDrop (x, y, drag); }

    // The list and the item would each answer these in their own way.
    juce::CriticalSection& getLock() override { return List::getLock(); }
    VRNXHistory* getHistory() const override { return List::getHistory(); }
    void setHistory (VRNXHistory*) override;

    juce::String getStaticTypeName() const override { return "MultiFXChain"; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

protected:
    void typedItemAdded (MultiFXChainElement*) override;
    void typedItemRemoved (MultiFXChainElement*) override;
    void infoChanged() override;

    /** An element whose change messages the chain sends on as its own. A subclass may choose one. */
    juce::WeakReference<AudioItem> linkedItem;

private:
    bool polyphonic;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MultiFXChain)
};

} // namespace vrnx
