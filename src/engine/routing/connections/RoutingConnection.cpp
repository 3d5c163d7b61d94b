/*
 * Keeps an edge between two ports in step with the list that holds it. Entering a list other than
 * a trash list runs connect; leaving a list or entering the trash runs disconnect. Both end by
 * rebuilding the links of the two nodes and then the group's render order. The group and the ports
 * are held weakly, so the getters can turn null at any time in the connection's life. The loss of
 * a port takes a path of its own, which forgets that port.
 */
#include "engine/routing/connections/RoutingConnection.h"

#include "core/VRNXHistory.h"
#include "engine/routing/groups/RoutingNodeGroup.h"
#include "engine/routing/NodePort.h"
#include "ui/Dialogs.h"

namespace vrnx
{

namespace
{

RoutingNode* getNodeOf (const NodePort* port)
{
    return port != nullptr ? port->getNode() : nullptr;
}

// A missing port gives the text of the null Uuid, which AudioGroup::readConnection takes for no
// port at all.
juce::String getIdOf (const NodePort* port)
{
    return (port != nullptr ? port->getId() : juce::Uuid::null()).toString();
}

} // namespace

RoutingConnection::RoutingConnection (RoutingNodeGroup& owner, NodePort& source, NodePort& target)
    : ownerGroup (&owner),
      sourcePort (&source),
      targetPort (&target)
{
}

RoutingConnection::~RoutingConnection() = default;

RoutingNodeGroup* RoutingConnection::getOwnerGroup() const
{
    return ownerGroup;
}

NodePort* RoutingConnection::getSourcePort() const
{
    return sourcePort;
}

NodePort* RoutingConnection::getTargetPort() const
{
    return targetPort;
}

RoutingNode* RoutingConnection::getSourceNode() const
{
    return getNodeOf (sourcePort);
}

RoutingNode* RoutingConnection::getTargetNode() const
{
    return getNodeOf (targetPort);
}

void RoutingConnection::connect()
{
    // A move from one list straight into another calls connect twice in a row, so the ports are
    // left first and not entered a second time.
    detach();

    if (hasBothPorts())
        attach();

    refreshLinks();
}

void RoutingConnection::disconnect()
{
    detach();
    refreshLinks();
}

void RoutingConnection::refreshLinks()
{
    rebuildNodeLinks();

    if (ownerGroup != nullptr)
        ownerGroup->rebuildRenderOrder();
}

void RoutingConnection::rebuildNodeLinks()
{
    for (auto* node : { getTargetNode(), getSourceNode() })
        if (node != nullptr)
            node->rebuildLinks();
}

bool RoutingConnection::reattachNodes()
{
    if (! hasBothPorts())
        return false;

    setNodes (getSourceNode(), getTargetNode());
    return true;
}

void RoutingConnection::nodeRemoved (RoutingNode* node)
{
    if (node == nullptr)
        return;

    // A match means that the port still exists, since a missing port gives a null node, so it can
    // be dereferenced.
    if (node == getTargetNode())
        portRemoved (*targetPort);
    else if (node == getSourceNode())
        portRemoved (*sourcePort);
}

// The port must be one of the two: whatever is not the target is taken for the source.
void RoutingConnection::portRemoved (const NodePort& port)
{
    detach();
    // The links are rebuilt while both ports are still known, because the node of a cleared port
    // can no longer be reached from here.
    rebuildNodeLinks();

    (&port == targetPort.get() ? targetPort : sourcePort) = nullptr;
    // The cleared side now gives a null node, so the subclass drops its own record of it.
    setNodes (getSourceNode(), getTargetNode());
}

std::unique_ptr<juce::XmlElement> RoutingConnection::createXml() const
{
    auto element = std::make_unique<juce::XmlElement> ("connection");
    element->setAttribute (sourceIdAttribute, getIdOf (sourcePort));
    element->setAttribute (targetIdAttribute, getIdOf (targetPort));
    return element;
}

void RoutingConnection::setOwnerList (List* list)
{
    if (list == nullptr || TrashList::isTrash (list))
        disconnect();
    else
        connect();
}

void RoutingConnection::itemMenuRequested (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        return;

    juce::PopupMenu menu;
    menu.addItem (removeMenuId, "remove");

    // The connection or the component can be deleted while the menu is open, so both are watched
    // and checked again before use.
    const juce::WeakReference<ListItem> self (this);
    const juce::Component::SafePointer<juce::Component> where (event.eventComponent);

    if (Dialogs::showMenu (menu) == removeMenuId && self != nullptr && where != nullptr)
        removeByUser (where);
}

void RoutingConnection::removeByUser (const juce::Component* where)
{
    if (ownerGroup == nullptr || ownerGroup->getWeb() == nullptr)
        return;

    // The lock is held over the whole removal, because entering the trash leaves the ports and
    // rebuilds the render order.
    const juce::ScopedLock lock (LockSource::findLockFor (where));
    removeToTrash (true, VRNXHistory::beginTransactionFor ("remove connection", where));
}

} // namespace vrnx
