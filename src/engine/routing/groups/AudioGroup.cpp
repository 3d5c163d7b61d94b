/*
 * Stores and restores a group's transport nodes and connections, and lets the two transport lists
 * add their nodes to the group as guests. Reading keeps a fixed order: transport nodes, removal of
 * connections that have lost a port, stored connections, render order. Stored connections find
 * their ports by id, so the nodes at both ends must exist by then, including those that a subclass
 * reads.
 */
#include "engine/routing/groups/AudioGroup.h"

#include "core/XmlDocuments.h"

namespace vrnx
{

namespace
{
constexpr auto connectionsTag = "audioconnections";
}

AudioGroup::AudioGroup (AudioRoutingWeb* renderingWeb, VRNXHistory* groupHistory)
    : RoutingNodeGroup (renderingWeb),
      TypedAudioItemList (groupHistory)
{
}

void AudioGroup::addTransportNode (AudioTransportNode& node, TransportDirection direction)
{
    addGuestItem (node);
    transportNodeAdded (node, direction);
}

void AudioGroup::removeTransportNode (AudioTransportNode& node, TransportDirection direction)
{
    removeGuestItem (node);
    // The selection holds plain pointers, so a node that leaves has to be dropped from it before
    // it can be deleted.
    getNodeSelection().deselect (&node);
    transportNodeRemoved (node, direction);
}

void AudioGroup::writeXml (juce::XmlElement& element, int flags)
{
    groupInputs.writeToParent (element, flags);
    groupOutputs.writeToParent (element, flags);

    auto* stored = element.createNewChildElement (connectionsTag);

    // A connection without both ports could not be made again when reading, so it is left out.
    for (const auto* connection : getConnections().getItems())
        if (connection->hasBothPorts())
            stored->addChildElement (connection->createXml().release());
}

void AudioGroup::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    for (auto* transports : { &groupInputs, &groupOutputs })
    {
        if (reuseTransportNodes)
            transports->readIntoFirstNode (element);
        else
            transports->readFromParent (element, flags, undo);
    }

    deleteBrokenConnections();

    if (const auto* stored = findChild (element, connectionsTag))
        for (const auto* child : stored->getChildIterator())
            readConnection (*child, undo != nullptr);

    rebuildRenderOrder();
}

/** These are left behind by the nodes that reading has replaced. */
void AudioGroup::deleteBrokenConnections()
{
    auto& list = getConnections();

    // Counting down keeps the indices still to be visited valid while connections are removed.
    for (int i = list.getNumItems(); --i >= 0;)
    {
        if (auto* connection = list.getItems()[i]; ! connection->hasBothPorts())
        {
            // The connection has to outlive its removal from the list, so it is deleted only at
            // the end of this block.
            const std::unique_ptr<RoutingConnection> doomed (connection);
            list.removeItem (connection);
        }
    }
}

void AudioGroup::readConnection (const juce::XmlElement& element, bool undoable)
{
    // A null id is not looked up, and a port counts only if it faces the right way: a source id
    // that names an input port gives null, and the connection is skipped.
    const auto findPort = [&] (juce::StringRef attribute, PortDirection direction)
    {
        const juce::Uuid portId (element.getStringAttribute (attribute));
        auto* port = portId.isNull() ? nullptr : findNodePort (portId);
        return port != nullptr && port->getDirection() == direction ? port : nullptr;
    };

    auto* source = findPort (RoutingConnection::sourceIdAttribute, PortDirection::output);
    auto* target = findPort (RoutingConnection::targetIdAttribute, PortDirection::input);

    if (source == nullptr || target == nullptr || ! source->canConnectTo (*target))
        return;

    // Redo brings back only what was recorded: the transport nodes would return without their connections.
    if (auto* connection = connect (*source, *target, undoable))
        connection->readXml (element);
}

} // namespace vrnx
