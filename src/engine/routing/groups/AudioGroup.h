#pragma once

#include "engine/routing/groups/AudioTransportNodeList.h"
#include "engine/routing/groups/RoutingNodeGroup.h"

namespace vrnx
{

/** A group that is a list of nodes, with transport nodes for its audio inputs and outputs.

    getTypedItems gives the nodes of the list and the transport nodes together. The group stores the transport nodes
    and the connections. A subclass stores the other nodes, and reads them before it lets the group read.
*/
class AudioGroup : public RoutingNodeGroup,
                   public TypedAudioItemList<RoutingNode>
{
public:
    AudioGroup (AudioRoutingWeb*, VRNXHistory*);

    AudioTransportNodeList& getGroupInputs() { return groupInputs; }
    AudioTransportNodeList& getGroupOutputs() { return groupOutputs; }

    void collectInputNodes (RoutingNode::Nodes& found) const override { found.addArray (groupInputs.getTypedItems()); }
    void collectOutputNodes (RoutingNode::Nodes& found) const override
    {
        found.addArray (groupOutputs.getTypedItems());
    }

    /** While on, reading keeps the first input and the first output node instead of replacing them all. */
    void setReuseTransportNodes (bool shouldReuse) { reuseTransportNodes = shouldReuse; }
    bool getReuseTransportNodes() const { return reuseTransportNodes; }

    juce::String getStaticTypeName() const override { return "AudioGroup"; }
    void writeXml (juce::XmlElement&, int flags) override;

    /** Skips the stored connections that name no port or that the ports refuse. */
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

protected:
    virtual void transportNodeAdded (AudioTransportNode&, TransportDirection) {}
    virtual void transportNodeRemoved (AudioTransportNode&, TransportDirection) {}

    void typedItemRemoved (RoutingNode* node) override { getNodeSelection().deselect (node); }

private:
    friend class AudioTransportNodeList;

    void addTransportNode (AudioTransportNode&, TransportDirection);
    void removeTransportNode (AudioTransportNode&, TransportDirection);

    void deleteBrokenConnections();
    void readConnection (const juce::XmlElement&, bool undoable);

    AudioTransportNodeList groupInputs { *this, TransportDirection::groupInput, "input" };
    AudioTransportNodeList groupOutputs { *this, TransportDirection::groupOutput, "output" };
    bool reuseTransportNodes = false;
};

} // namespace vrnx
