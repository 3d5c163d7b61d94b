/*
 * Binds a list of ports to its node through a weak reference, and looks a port up by identity from
 * the last entry back.
 */
#include "engine/routing/PortList.h"

#include "core/Backwards.h"
#include "engine/routing/NodePort.h"
#include "engine/routing/RoutingNode.h"

namespace vrnx
{

PortList::PortList (RoutingNode& owner) : node (&owner) {}

PortList::~PortList() = default;

RoutingNode* PortList::getNode() const
{
    return node;
}

NodePort* PortList::findPortById (const juce::Uuid& id) const
{
    for (auto* port : backwards (ports))
        if (port->getId() == id)
            return port;

    return nullptr;
}

} // namespace vrnx
