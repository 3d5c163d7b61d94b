/*
 * Keeps a node's ports, its links to its neighbours and the counters that put it after its
 * sources. rebuildLinks condenses the connections of the ports into lists of direct neighbours.
 * The searches through the web and both counters work on those lists, so they are only as fresh as
 * its last call. beginSort and prepareBlock set a counter to the number of sources, and the
 * matching release method counts it down in every target.
 */
#include "engine/routing/RoutingNode.h"

#include "core/Backwards.h"
#include "engine/routing/connections/RoutingConnection.h"
#include "engine/routing/groups/RoutingNodeGroup.h"
#include "engine/routing/NodePort.h"
#include "ui/QuickEditorWindow.h"

namespace vrnx
{

namespace
{

constexpr auto positionAttribute = "position";
constexpr auto minimizedAttribute = "minimized";

/** Visits the ports in the order they are stored, each with the name of the attribute that holds its identity. */
template <typename Visitor>
void forEachStoredPort (const RoutingNode& node, Visitor visit)
{
    const auto visitList = [&] (const PortList& ports, PortDirection direction)
    {
        // The attribute name is made of the direction's numeric value and the index, so the second
        // output is "portid_1_1" and the first input "portid_0_0". Reordering PortDirection or the
        // ports would make stored identities land on other ports.
        for (int i = ports.size(); --i >= 0;)
            visit (*ports[i], "portid_" + juce::String ((int) direction) + "_" + juce::String (i));
    };

    visitList (node.getOutputs(), PortDirection::output);
    visitList (node.getInputs(), PortDirection::input);
}

void collectNeighbours (const PortList& ports, RoutingNode::Nodes& found)
{
    // Two connections to the same node give one entry, which the counters rely on: a source counts
    // once, however many connections it has.
    for (const auto* port : backwards (ports))
        for (int i = port->getNumConnections(); --i >= 0;)
            if (auto* node = port->getOtherEnd (i)->getNode(); node != nullptr && node->isRenderNode())
                found.addIfNotAlreadyThere (node);
}

} // namespace

RoutingNode::RoutingNode (const juce::Uuid& identity)
{
    setId (identity);
}

RoutingNode::~RoutingNode()
{
    QuickEditorWindow::closeFor (*this);
}

void RoutingNode::collectPorts (juce::Array<NodePort*>& found) const
{
    found.addArray (inputs.begin(), inputs.size());
    found.addArray (outputs.begin(), outputs.size());
}

NodePort* RoutingNode::findPortById (const juce::Uuid& portId) const
{
    auto* output = outputs.findPortById (portId);
    return output != nullptr ? output : inputs.findPortById (portId);
}

void RoutingNode::collectConnections (juce::Array<RoutingConnection*>& found) const
{
    juce::Array<NodePort*> ports;
    collectPorts (ports);

    for (const auto* port : backwards (ports))
        port->collectConnections (found);
}

// Trashing the node itself goes by this fuller list, whereas removeConnectionsToTrash leaves alone
// what collectConnections leaves out.
juce::Array<RoutingConnection*> RoutingNode::getAllConnections() const
{
    juce::Array<RoutingConnection*> found;
    collectConnections (found);

    // A subclass may keep some of its ports out of collectPorts.
    for (const auto* ports : { &inputs, &outputs })
        for (const auto* port : *ports)
            port->collectConnections (found);

    return found;
}

void RoutingNode::removeConnectionsToTrash (bool undoable)
{
    juce::Array<RoutingConnection*> doomed;
    collectConnections (doomed);

    for (auto* connection : backwards (doomed))
        connection->removeToTrash (undoable, getHistory());
}

void RoutingNode::renewIds()
{
    renewId();
    forEachStoredPort (*this, [] (NodePort& port, const juce::String&) { port.renewId(); });
}

RoutingNodeGroup* RoutingNode::getOwnerGroup() const
{
    return ownerGroup;
}

void RoutingNode::setOwnerGroup (RoutingNodeGroup* group)
{
    ownerGroup = group;
}

RoutingNodeGroup* RoutingNode::findGroupOf (List* list) const
{
    return dynamic_cast<RoutingNodeGroup*> (list);
}

void RoutingNode::rebuildLinks()
{
    // The collecting methods only append, so old links must go first. clearQuick keeps the memory
    // for the refill.
    sourceNodes.clearQuick();
    targetNodes.clearQuick();
    collectSourceNodes (sourceNodes);
    collectTargetNodes (targetNodes);
}

void RoutingNode::collectSourceNodes (Nodes& found) const
{
    collectNeighbours (inputs, found);
}

void RoutingNode::collectTargetNodes (Nodes& found) const
{
    collectNeighbours (outputs, found);
}

void RoutingNode::collectUpstream (Nodes& found, const RoutingNode* root) const
{
    collectReachable (&RoutingNode::sourceNodes, found, root);
}

void RoutingNode::collectDownstream (Nodes& found, const RoutingNode* root) const
{
    collectReachable (&RoutingNode::targetNodes, found, root);
}

void RoutingNode::collectReachable (Nodes RoutingNode::*links, Nodes& found, const RoutingNode* root) const
{
    // A node is added before its own links are followed, so a node met again is not entered twice
    // and the search ends even in a cycle. The root is neither added nor passed through. If A
    // feeds B and B feeds C, a search upstream from C finds B, then A.
    for (auto* node : backwards (this->*links))
        if (node != root && found.addIfNotAlreadyThere (node))
            node->collectReachable (links, found, root);
}

bool RoutingNode::isFedBy (const RoutingNode& other) const
{
    // This comes before the comparison with the node itself, so a node for which canMuteSolo is
    // false does not even count as fed by itself.
    if (! canMuteSolo() || ! other.canMuteSolo())
        return false;

    // The search leaves this node out, hence the separate comparison below.
    Nodes upstream;
    collectUpstream (upstream, this);

    return &other == this || std::find (upstream.begin(), upstream.end(), &other) != upstream.end();
}

int RoutingNode::compareBySourceCount (const RoutingNode* first, const RoutingNode* second)
{
    // The difference is cut down to its sign: 4 sources against 1 give 3, which becomes 1.
    return juce::jlimit (-1, 1, first->sourceNodes.size() - second->sourceNodes.size());
}

void RoutingNode::beginSort (bool isInRenderSet)
{
    // All direct sources count, including those outside the render set.
    sortCounter = sourceNodes.size();
    // Being in the render set is not enough: a node without a group, or whose group has no web, is
    // not ready either.
    ready = isInRenderSet && ownerGroup != nullptr && ownerGroup->getWeb() != nullptr;
}

void RoutingNode::releaseSortDependents()
{
    // The node's own counter drops too, so one that was at 0 goes to -1 and can be told from those
    // still waiting for their turn at 0.
    --sortCounter;

    for (auto* target : targetNodes)
        --target->sortCounter;
}

void RoutingNode::prepareBlock (int)
{
    // Workers are woken after this, and that is what publishes the value to them.
    renderCounter.store (sourceNodes.size(), std::memory_order_relaxed);
}

void RoutingNode::renderUnderLock()
{
    const juce::ScopedLock rendering (renderLock);
    render();
}

void RoutingNode::releaseRenderDependents()
{
    // With two sources the counter runs 2, 1, 0 as they finish, and this step takes it to -1. The
    // targets are released only here, so whatever they read from this node must be finished before
    // the call.
    --renderCounter;

    for (auto* target : backwards (targetNodes))
        --target->renderCounter;
}

void RoutingNode::getOrCreateUI (const juce::MouseEvent& event)
{
    if (QuickEditorWindow::bringToFrontFor (*this))
        return;

    // The base class creates no component, so nothing opens unless a subclass provides one.
    if (auto content = createComponent())
        QuickEditorWindow::openFor (*this, std::move (content), event.eventComponent, {}, {});
}

AudioItem* RoutingNode::duplicateInto (AudioItemList* list, VRNXHistory* recorder)
{
    auto* copy = AudioItem::duplicateInto (list, recorder);

    // Stored connections find their ports by identity, and would take the copy's for the original's.
    if (auto* node = dynamic_cast<RoutingNode*> (copy))
        node->renewIds();

    return copy;
}

void RoutingNode::setOwnerList (List* list)
{
    AudioItem::setOwnerList (list);
    // findGroupOf gives null for a list that is not a group, so moving the node into such a list
    // clears its group and closes its window.
    setOwnerGroup (findGroupOf (list));

    if (ownerGroup == nullptr)
        QuickEditorWindow::closeFor (*this);
}

void RoutingNode::aboutToBeTrashed (VRNXHistory* recorder)
{
    AudioItem::aboutToBeTrashed (recorder);

    // The removal is recorded as undoable while the node is still to be trashed. getAllConnections
    // returns an array of its own, so connections may leave their ports during the loop.
    for (auto* connection : getAllConnections())
        connection->removeToTrash (true, recorder);
}

// Leftover connections follow the node into the list that holds it now, with no history entry.
void RoutingNode::movedToTrash (bool undoable, VRNXHistory* recorder)
{
    // Only a deletion that was not recorded has connections left by now.
    for (auto* connection : getAllConnections())
        connection->moveToList (ListItem::getOwnerList(), endOfList, false, nullptr);

    AudioItem::movedToTrash (undoable, recorder);
    QuickEditorWindow::closeFor (*this);
}

void RoutingNode::writeXml (juce::XmlElement& element, int flags)
{
    AudioItem::writeXml (element, flags);
    element.setAttribute (positionAttribute, position.toString());
    element.setAttribute (minimizedAttribute, minimized ? 1 : 0);

    forEachStoredPort (*this, [&] (const NodePort& port, const juce::String& attribute)
                       { element.setAttribute (attribute, port.getId().toString()); });
}

void RoutingNode::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    AudioItem::readXml (element, flags, undo);
    position.setFromString (element.getStringAttribute (positionAttribute));
    minimized = element.getBoolAttribute (minimizedAttribute);

    // Identities are given to ports that exist already, matched by direction and index. A subclass
    // must therefore have made its ports by now, in the order they had when written.
    forEachStoredPort (*this, [&] (NodePort& port, const juce::String& attribute)
                       { port.setId (juce::Uuid (element.getStringAttribute (attribute))); });
}

} // namespace vrnx
