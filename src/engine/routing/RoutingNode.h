#pragma once

#include "core/PositionBroadcaster.h"
#include "engine/routing/PortList.h"
#include "items/AudioItem.h"

namespace vrnx
{

class RoutingConnection;
class RoutingNodeGroup;

/** A vertex of the routing web: an item with ports, and with links to the nodes that it feeds and is fed by.

    A group's list or a product owns it. Ports and links change on the message thread, under the frame's audio lock;
    the operations under "Rendering" are the audio thread's.
*/
class RoutingNode : public AudioItem
{
public:
    using Nodes = juce::Array<RoutingNode*>;

    static constexpr auto staticTypeName = "RoutingNode";

    explicit RoutingNode (const juce::Uuid& identity = {});
    ~RoutingNode() override;

    // Ports

    PortList& getInputs() { return inputs; }
    PortList& getOutputs() { return outputs; }
    const PortList& getInputs() const { return inputs; }
    const PortList& getOutputs() const { return outputs; }

    /** Appends the inputs, then the outputs. */
    virtual void collectPorts (juce::Array<NodePort*>&) const;

    /** Null if no port has that identity. */
    virtual NodePort* findPortById (const juce::Uuid&) const;

    /** Adds the connections of the ports that collectPorts gives, each once. */
    virtual void collectConnections (juce::Array<RoutingConnection*>&) const;

    /** Puts the connections that collectConnections gives into the trash of the node's history. */
    void removeConnectionsToTrash (bool undoable);

    /** Draws fresh identities for the node and its ports. */
    void renewIds();

    // Links

    /** Null outside a group. */
    RoutingNodeGroup* getOwnerGroup() const;

    /** The direct neighbours, as of the last rebuildLinks. */
    const Nodes& getSourceNodes() const { return sourceNodes; }
    const Nodes& getTargetNodes() const { return targetNodes; }

    virtual void rebuildLinks();

    /** Add the render nodes at the far ends of the connections, each once. */
    virtual void collectSourceNodes (Nodes&) const;
    virtual void collectTargetNodes (Nodes&) const;

    /** Add every node that can be reached, apart from the root, depth first and each once. */
    void collectUpstream (Nodes&, const RoutingNode* root) const;
    void collectDownstream (Nodes&, const RoutingNode* root) const;

    /** True for the node itself and for everything upstream of it. */
    virtual bool isFedBy (const RoutingNode& other) const;

    /** Whether the node's neighbours link to it. */
    virtual bool isRenderNode() const { return true; }

    virtual bool isChainLink() const { return false; }
    virtual RoutingNode* getSingleTarget() const { return nullptr; }

    /** -1 if the first node has fewer sources than the second, 1 if it has more, else 0. */
    static int compareBySourceCount (const RoutingNode*, const RoutingNode*);

    // Building the render order

    virtual void beginSort (bool isInRenderSet);
    virtual void releaseSortDependents();

    /** The sources that have no place in the order yet. */
    int getSortCounter() const { return sortCounter; }

    /** Connections transfer nothing into a node that is not ready. */
    bool isReady() const { return ready; }

    // Rendering

    /** Called for every node of the order before any of them renders. */
    virtual void prepareBlock (int numSamples);

    /** Called once per block, after all sources and under the render lock. Ends with releaseRenderDependents. */
    virtual void render() = 0;

    void renderUnderLock();
    void releaseRenderDependents();

    /** The sources that have not rendered in this block; -1 once the node itself has. */
    int getRenderCounter() const { return renderCounter; }

    /** Held while the node renders, and while a connection writes into it. */
    juce::CriticalSection& getRenderLock() { return renderLock; }

    // Editing

    PositionBroadcaster& getPosition() { return position; }
    bool isMinimized() const { return minimized; }
    void setMinimized (bool shouldBeMinimized) { minimized = shouldBeMinimized; }

    /** Opens the node's component in a window of its own, or brings that window to the front. */
    virtual void getOrCreateUI (const juce::MouseEvent&);

    virtual std::unique_ptr<juce::Component> createUI() { return createComponent(); }
    std::unique_ptr<juce::Component> createComponent() override { return nullptr; }
    void itemMenuRequested (const juce::MouseEvent&) override {}

    // As an item

    void prepareToPlay (double, int) override {}
    void releaseResources() override {}

    AudioItem* duplicateInto (AudioItemList*, VRNXHistory*) override;
    void setOwnerList (List*) override;

    /** A node takes its connections into the trash with it, and undo brings them back. */
    void aboutToBeTrashed (VRNXHistory*) override;
    void movedToTrash (bool undoable, VRNXHistory*) override;

    virtual juce::String getXmlTagName() const { return "routingnode"; }
    juce::String getStaticTypeName() const override { return staticTypeName; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

protected:
    /** The group that the node belongs to while it is in that list. */
    virtual RoutingNodeGroup* findGroupOf (List*) const;

    void setOwnerGroup (RoutingNodeGroup*);

private:
    void collectReachable (Nodes RoutingNode::*links, Nodes& found, const RoutingNode* root) const;
    juce::Array<RoutingConnection*> getAllConnections() const;

    // The port lists refer to the node weakly from their first moment, so this comes before them.
    JUCE_DECLARE_WEAK_REFERENCEABLE (RoutingNode)

    PortList inputs { *this }, outputs { *this };
    Nodes sourceNodes, targetNodes;
    juce::WeakReference<RoutingNodeGroup> ownerGroup;
    PositionBroadcaster position;
    bool minimized = false;

    juce::CriticalSection renderLock;
    std::atomic<int> renderCounter { 0 };
    int sortCounter = 0;
    bool ready = true;
};

} // namespace vrnx
