#pragma once

#include "engine/routing/AudioNode.h"

namespace vrnx
{

class AudioGroup;

enum class TransportDirection
{
    groupOutput,
    groupInput
};

/** Carries audio across the boundary of a group, by reference. Both sides run at the same sample rate. */
class AudioTransportNode : public AudioNode
{
public:
    AudioTransportNode (AudioGroup&, const juce::String& nodeName, TransportDirection);

    AudioPort& getInputPort() { return inputPort; }
    AudioPort& getOutputPort() { return outputPort; }
    TransportDirection getDirection() const { return direction; }

    /** Appends only the port that faces the inside of the group. */
    void collectPorts (juce::Array<NodePort*>&) const override;

    /** A transport node links to all of its neighbours, also to those that are no render nodes. */
    void collectSourceNodes (Nodes&) const override;
    void collectTargetNodes (Nodes&) const override;

    void process() override;

protected:
    RoutingNodeGroup* findGroupOf (List*) const override;

private:
    const TransportDirection direction;
    AudioPort inputPort { getInputs(), PortDirection::input };
    AudioPort outputPort { getOutputs(), PortDirection::output };
};

} // namespace vrnx
