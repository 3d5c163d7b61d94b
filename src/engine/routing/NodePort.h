#pragma once

#include "core/Backwards.h"
#include "engine/routing/PortList.h"
#include "items/AudioItem.h"

namespace vrnx
{

class RoutingConnection;

enum class PortDirection
{
    input,
    output
};

/** A point at which connections enter or leave a node. Usually a member of that node.

    A port is not stored as an element of its own: its identity travels with the node. Ports are made and connected on
    the message thread, under the frame's audio lock once they sound.
*/
class NodePort : public AudioItem
{
public:
    ~NodePort() override;

    PortDirection getDirection() const { return direction; }
    juce::Colour getColour() const { return colour; }

    /** Both are null once the node is gone. */
    RoutingNode* getNode() const;
    PortList* getPortList() const { return portList; }

    /** Whoever makes a connection asks this first: it is what keeps the web free of cycles. */
    virtual bool canConnectTo (const NodePort& other) const = 0;

    virtual int getNumConnections() const = 0;

    /** Null when out of range. */
    virtual RoutingConnection* getConnection (int index) const = 0;

    /** -1 for a port that stands for all of its channels. */
    virtual int getChannelIndex() const { return -1; }

    virtual bool isConnectedTo (const NodePort& other) const;
    virtual void connectionsChanged() {}

    /** The port at the far end of a connection. Null when out of range. */
    NodePort* getOtherEnd (int connectionIndex) const;

    /** Adds the connections that are not in the array yet, the last one first. */
    void collectConnections (juce::Array<RoutingConnection*>&) const;

    /** This can be undone if there is a history and the node belongs to a group. */
    void removeConnectionsToTrash (VRNXHistory*);

    juce::String getIconName() const override { return "jack"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}

protected:
    NodePort (PortList&, PortDirection, juce::Colour);

    /** Whether a connection from the one port to the other would leave the web without a cycle. */
    static bool mayFeed (const NodePort& source, const NodePort& target);

private:
    const PortDirection direction;
    const juce::Colour colour;
    juce::WeakReference<PortList> portList;

    JUCE_DECLARE_WEAK_REFERENCEABLE (NodePort)
};

/** A port whose connections are of one class. They enter and leave the port by themselves. */
template <typename Connection>
class TypedNodePort : public NodePort
{
public:
    int getNumConnections() const override { return connections.size(); }
    RoutingConnection* getConnection (int index) const override { return connections[index]; }

    const juce::Array<Connection*>& getConnections() const { return connections; }
    void addConnection (Connection& connection) { connections.addIfNotAlreadyThere (&connection); }
    void removeConnection (Connection& connection) { connections.removeAllInstancesOf (&connection); }

    /** Sends what the port holds down its connections, the last one first. Audio thread. */
    void push()
    {
        for (auto* connection : backwards (connections))
            connection->transfer();
    }

protected:
    using NodePort::NodePort;

    juce::Array<Connection*> connections;
};

} // namespace vrnx
