/*
 * Passes audio across a group's boundary through one input port and one output port. Connections
 * inside the group use the port that collectPorts reports, and the other port faces outwards. For
 * the links between nodes, the neighbours at the ports are added to those that AudioNode finds,
 * without duplicates.
 */
#include "engine/routing/groups/AudioTransportNode.h"

#include "engine/routing/groups/AudioGroup.h"

namespace vrnx
{

namespace
{

void collectAllNeighbours (const PortList& ports, RoutingNode::Nodes& found)
{
    for (const auto* port : ports)
        for (int i = port->getNumConnections(); --i >= 0;)
            if (auto* node = port->getOtherEnd (i)->getNode())
                found.addIfNotAlreadyThere (node);
}

} // namespace

AudioTransportNode::AudioTransportNode (AudioGroup& group, const juce::String& nodeName, TransportDirection side)
    : direction (side)
{
    setTagPrefix ("audiotransportnode");
    setOwnerGroup (&group);
    setName (nodeName);
}

void AudioTransportNode::collectPorts (juce::Array<NodePort*>& found) const
{
    // Sound comes into the group out of a group input, so its output faces inwards; a group output
    // collects sound from the inside through its input.
    found.add (direction == TransportDirection::groupInput ? getOutputs()[0] : getInputs()[0]);
}

void AudioTransportNode::collectSourceNodes (Nodes& found) const
{
    AudioNode::collectSourceNodes (found);
    collectAllNeighbours (getInputs(), found);
}

void AudioTransportNode::collectTargetNodes (Nodes& found) const
{
    AudioNode::collectTargetNodes (found);
    collectAllNeighbours (getOutputs(), found);
}

void AudioTransportNode::process()
{
    // With nothing connected to the input, the output buffer is left as it is.
    if (inputPort.getNumConnections() == 0)
        return;

    // Only channels that both ports have are handed over: 2 at the input and 1 at the output carry
    // channel 0 alone.
    for (int i = 0; i < std::min (inputPort.getNumChannels(), outputPort.getNumChannels()); ++i)
    {
        auto& channel = outputPort.getBuffer().getChannel (i);
        channel.takeOver (inputPort.getBuffer().getChannel (i));
        channel.addWriter();
    }
}

RoutingNodeGroup* AudioTransportNode::findGroupOf (List* list) const
{
    // A transport list is no group itself, so it is asked for the group it belongs to.
    if (auto* transports = dynamic_cast<AudioTransportNodeList*> (list))
        return &transports->getGroup();

    return AudioNode::findGroupOf (list);
}

} // namespace vrnx
