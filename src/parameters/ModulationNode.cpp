/*
 * Reads and sets the highlight of a node's connections. The state is kept in the connections, so
 * both ends of one see it.
 */
#include "parameters/ModulationNode.h"

#include "modulation/ModulationConnection.h"

namespace vrnx
{

bool ModulationNode::isAnyConnectionHighlighted() const
{
    return std::any_of (connections.begin(), connections.end(), [] (auto* each) { return each->isHighlighted(); });
}

void ModulationNode::setConnectionsHighlighted (bool shouldBeHighlighted)
{
    for (auto* connection : connections)
        connection->setHighlighted (shouldBeHighlighted);
}

} // namespace vrnx
