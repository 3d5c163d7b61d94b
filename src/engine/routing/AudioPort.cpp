/*
 * Ties an audio port to its node and to its connections. The port enters the node's lists when
 * constructed and, when destroyed, first drops its connections and then leaves those lists.
 */
#include "engine/routing/AudioPort.h"

#include "engine/routing/AudioNode.h"

namespace vrnx
{

AudioPort::AudioPort (PortList& list, PortDirection portDirection)
    : TypedNodePort (list, portDirection, juce::Colours::black)
{
    buffer.setSize (defaultNumChannels, 0);

    // The ports are members of the node's subclass, so its AudioNode part already exists here and
    // still exists in the destructor.
    if (auto* node = getAudioNode())
        node->audioPorts.add (*this);
}

AudioPort::~AudioPort()
{
    // Ends only because portRemoved takes the connection out of this list.
    while (! connections.isEmpty())
        connections.getLast()->portRemoved (*this);

    if (auto* node = getAudioNode())
        node->audioPorts.remove (*this);
}

AudioNode* AudioPort::getAudioNode() const
{
    return dynamic_cast<AudioNode*> (getNode());
}

bool AudioPort::isInput() const
{
    return getNode() != nullptr && getPortList() == &getNode()->getInputs();
}

bool AudioPort::canConnectTo (const NodePort& otherPort) const
{
    const auto* other = dynamic_cast<const AudioPort*> (&otherPort);

    if (other == nullptr || isConnectedTo (*other) || other->isInput() == isInput())
        return false;

    // The port that sends comes first, whichever of the two was asked.
    return isInput() ? mayFeed (*other, *this) : mayFeed (*this, *other);
}

void AudioPort::sortConnections()
{
    if (isInput())
        return;

    // Targets with 1, 3 and 1 connections end up as 3, 1, 1, and the two equal ones keep their
    // order.
    std::stable_sort (connections.begin(), connections.end(),
                      [] (const auto* a, const auto* b)
                      { return a->getTargetPort()->getNumConnections() > b->getTargetPort()->getNumConnections(); });
}

} // namespace vrnx
