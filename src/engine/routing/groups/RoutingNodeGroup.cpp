/*
 * Searches and connects the nodes of a group through getNumNodes and getNode, which the subclass
 * supplies. Connections are made by the subclass's connect, and changes to the render order are
 * passed on to the web, if there is one.
 */
#include "engine/routing/groups/RoutingNodeGroup.h"

namespace vrnx
{

RoutingNodeGroup::RoutingNodeGroup (AudioRoutingWeb* renderingWeb) : web (renderingWeb) {}

RoutingNodeGroup::~RoutingNodeGroup() = default;

int RoutingNodeGroup::indexOfNode (const RoutingNode* node) const
{
    for (int i = getNumNodes(); --i >= 0;)
        if (getNode (i) == node)
            return i;

    return -1;
}

void RoutingNodeGroup::collectAllNodes (RoutingNode::Nodes& found) const
{
    for (int i = getNumNodes(); --i >= 0;)
    {
        // Nested groups are taken apart to any depth, so no group ends up in the result, and a
        // node reached twice is added once.
        if (const auto* nested = dynamic_cast<const RoutingNodeGroup*> (getNode (i)))
            nested->collectAllNodes (found);
        else
            found.addIfNotAlreadyThere (getNode (i));
    }
}

NodePort* RoutingNodeGroup::findNodePort (const juce::Uuid& portId) const
{
    for (int i = getNumNodes(); --i >= 0;)
        if (auto* port = getNode (i)->findPortById (portId))
            return port;

    return nullptr;
}

juce::Array<RoutingConnection*> RoutingNodeGroup::connectNodes (RoutingNode& source, RoutingNode& target)
{
    juce::Array<RoutingConnection*> made;

    // With 2 outputs and 1 input, only output 0 is tried. A refused pair is left out, and the
    // pairs after it are still tried.
    for (int i = 0; i < std::min (source.getOutputs().size(), target.getInputs().size()); ++i)
        if (auto* connection = connect (*source.getOutputs()[i], *target.getInputs()[i], true))
            made.add (connection);

    return made;
}

void RoutingNodeGroup::rebuildRenderOrder()
{
    if (web != nullptr)
        web->rebuildRenderOrder();
}

} // namespace vrnx
