#pragma once

#include "core/OwnedList.h"
#include "core/XmlAble.h"
#include "engine/routing/AudioRoutingWeb.h"
#include "engine/routing/connections/RoutingConnection.h"
#include "presets/PresetList.h"

namespace vrnx
{

/** A container of nodes and of the connections between them, rendered by a web that it does not own.

    A subclass holds the nodes and supplies the class of the connections. A node may be a group itself; it then shares
    the web, which renders all nodes in one flat order. Message thread, under the frame's audio lock.
*/
class RoutingNodeGroup : public virtual List,
                         public virtual NamableObject,
                         public virtual XmlAble
{
public:
    /** Without a web, nothing in the group sounds. */
    explicit RoutingNodeGroup (AudioRoutingWeb*);
    ~RoutingNodeGroup() override;

    virtual int getNumNodes() const = 0;
    virtual RoutingNode* getNode (int index) const = 0;

    /** -1 for a node that is not in the group. */
    virtual int indexOfNode (const RoutingNode*) const;
    virtual bool containsNode (const RoutingNode* node) const { return indexOfNode (node) >= 0; }

    /** Adds every node once. A nested group adds its own nodes in place of itself. */
    virtual void collectAllNodes (RoutingNode::Nodes&) const;

    /** Append the nodes through which sound enters and leaves the group. */
    virtual void collectInputNodes (RoutingNode::Nodes&) const = 0;
    virtual void collectOutputNodes (RoutingNode::Nodes&) const = 0;

    /** Asks the nodes from the last to the first. Null if none has such a port. */
    NodePort* findNodePort (const juce::Uuid&) const;

    /** Makes a connection and moves it into getConnections. Null here, and wherever canConnectTo refuses. */
    virtual RoutingConnection* connect (NodePort& /*source*/, NodePort& /*target*/, bool /*undoable*/)
    {
        return nullptr;
    }

    /** Connects each output to the input of the same index, and returns the connections that were made. */
    virtual juce::Array<RoutingConnection*> connectNodes (RoutingNode& source, RoutingNode& target);

    OwnedList<RoutingConnection>& getConnections() { return connections; }
    juce::SelectedItemSet<RoutingNode*>& getNodeSelection() { return nodeSelection; }
    PresetList<Preset>& getNodePresets() { return nodePresets; }

    /** Null once the web is gone. */
    AudioRoutingWeb* getWeb() const { return web; }
    void rebuildRenderOrder();

    virtual juce::String getDisplayName() const { return getName(); }

    juce::String getStaticTypeName() const override { return "RoutingNodeGroup"; }
    void writeXml (juce::XmlElement&, int) override {}
    void readXml (const juce::XmlElement&, int, juce::UndoManager*) override {}

private:
    PresetList<Preset> nodePresets { "AudioNode", "AudioNode", "VRNXStudio" };
    juce::WeakReference<AudioRoutingWeb> web;
    juce::SelectedItemSet<RoutingNode*> nodeSelection;
    OwnedList<RoutingConnection> connections;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RoutingNodeGroup)
};

} // namespace vrnx
