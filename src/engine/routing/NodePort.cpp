/*
 * Ties a port to the list of its node and answers for its connections. The port enters the list
 * when made and leaves it when destroyed, and it finds its node through that list alone, so
 * getNode gives null once either is gone.
 */
#include "engine/routing/NodePort.h"

#include "engine/routing/connections/RoutingConnection.h"
#include "engine/routing/RoutingNode.h"

namespace vrnx
{

NodePort::NodePort (PortList& list, PortDirection portDirection, juce::Colour portColour)
    : direction (portDirection),
      colour (portColour),
      portList (&list)
{
    list.ports.add (this);
}

NodePort::~NodePort()
{
    if (portList != nullptr)
        portList->ports.removeAllInstancesOf (this);
}

RoutingNode* NodePort::getNode() const
{
    return portList != nullptr ? portList->getNode() : nullptr;
}

bool NodePort::isConnectedTo (const NodePort& other) const
{
    for (int i = 0; i < getNumConnections(); ++i)
        if (getOtherEnd (i) == &other)
            return true;

    return false;
}

NodePort* NodePort::getOtherEnd (int connectionIndex) const
{
    const auto* connection = getConnection (connectionIndex);

    if (connection == nullptr)
        return nullptr;

    return connection->getSourcePort() != this ? connection->getSourcePort() : connection->getTargetPort();
}

void NodePort::collectConnections (juce::Array<RoutingConnection*>& found) const
{
    for (int i = getNumConnections(); --i >= 0;)
        found.addIfNotAlreadyThere (getConnection (i));
}

void NodePort::removeConnectionsToTrash (VRNXHistory* recorder)
{
    const auto undoable = recorder != nullptr && getNode() != nullptr && getNode()->getOwnerGroup() != nullptr;

    // Connections leave the port by themselves, so the loop below runs over a copy of the list.
    juce::Array<RoutingConnection*> doomed;
    collectConnections (doomed);

    for (auto* connection : doomed)
        connection->removeToTrash (undoable, recorder);
}

bool NodePort::mayFeed (const NodePort& source, const NodePort& target)
{
    const auto* sourceNode = source.getNode();
    const auto* targetNode = target.getNode();

    // If A feeds B, a connection from B to A is refused, because B is fed by A. isFedBy goes by
    // the links of the last rebuildLinks, so a connection made since then goes unnoticed here.
    return sourceNode != nullptr && targetNode != nullptr && ! sourceNode->isFedBy (*targetNode);
}

} // namespace vrnx
