#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

class NodePort;
class RoutingNode;

/** The inputs or the outputs of a node, in the order they were made. Ports enter and leave the list by themselves. */
class PortList
{
public:
    explicit PortList (RoutingNode& owner);
    ~PortList();

    /** Null once the node is gone. */
    RoutingNode* getNode() const;

    int size() const { return ports.size(); }

    /** Null when out of range. */
    NodePort* operator[] (int index) const { return ports[index]; }

    NodePort* const* begin() const { return ports.begin(); }
    NodePort* const* end() const { return ports.end(); }

    /** The newest port with that identity, or null. */
    NodePort* findPortById (const juce::Uuid&) const;

private:
    friend class NodePort;

    juce::Array<NodePort*> ports;
    juce::WeakReference<RoutingNode> node;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PortList)
    JUCE_DECLARE_NON_COPYABLE (PortList)
};

} // namespace vrnx
