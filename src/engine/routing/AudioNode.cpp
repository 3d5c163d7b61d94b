/*
 * Carries a node through each block and evens out latencies between nodes. For a block,
 * prepareBlock sizes the buffers and resets their counts, then render fills the gaps in the
 * inputs, runs process and passes the outputs on. The latency methods follow the connections
 * instead: totals are gathered from the sources, and delays are set on the way to the targets.
 */
#include "engine/routing/AudioNode.h"

namespace vrnx
{

namespace
{

juce::Array<AudioConnection*> getConnectionsOf (const juce::Array<AudioPort*>& ports)
{
    juce::Array<AudioConnection*> connections;

    for (const auto* port : ports)
        connections.addArray (port->getConnections());

    return connections;
}

int getTargetLatency (const AudioConnection& connection)
{
    const auto* target = connection.getTargetAudioNode();
    // A target that is not an audio node counts as having no latency.
    return target != nullptr ? target->getOwnLatencySamples() : 0;
}

} // namespace

AudioNode::AudioNode (const juce::Uuid& identity) : RoutingNode (identity) {}

int AudioNode::getTotalLatencySamples() const
{
    // Asks the sources recursively, so the connections must not form a cycle. With 64 samples of
    // its own and sources at 100 and 256, the node reports 320.
    int slowest = 0;

    for (const auto* connection : getConnectionsOf (audioPorts.inputs))
        if (const auto* source = connection->getSourceAudioNode())
            slowest = std::max (slowest, source->getTotalLatencySamples());

    return getOwnLatencySamples() + slowest;
}

void AudioNode::compensateLatency()
{
    for (const auto* connection : getConnectionsOf (audioPorts.inputs))
        if (auto* source = connection->getSourceAudioNode())
            source->alignOutgoingConnections();
}

void AudioNode::alignOutgoingConnections()
{
    const auto connections = getConnectionsOf (audioPorts.outputs);
    int slowest = 0;

    for (const auto* connection : connections)
        slowest = std::max (slowest, getTargetLatency (*connection));

    // Targets with latencies of 0 and 128 get delays of 128 and 0, so both paths come to 128.
    for (auto* connection : connections)
        connection->setDelay (slowest - getTargetLatency (*connection));
}

void AudioNode::refreshConnections()
{
    for (const auto* ports : { &audioPorts.inputs, &audioPorts.outputs })
        for (auto* connection : getConnectionsOf (*ports))
            connection->updateChannelCounts();
}

void AudioNode::prepareBlock (int numSamples)
{
    // An input may still stand on memory that it was lent for the last block, so it is always sized.
    for (auto* port : audioPorts.inputs)
    {
        port->getBuffer().setSize (port->getNumChannels(), numSamples);
        port->getBuffer().resetCounts();
    }

    for (auto* port : audioPorts.outputs)
    {
        if (growsOutputBuffers)
            port->getBuffer().setSize (port->getNumChannels(), numSamples);

        port->getBuffer().resetCounts();
    }

    for (const auto* ports : { &midiPorts.inputs, &midiPorts.outputs })
        for (auto* port : *ports)
            port->resetFillCount();

    RoutingNode::prepareBlock (numSamples);
}

void AudioNode::render()
{
    // The order matters: process relies on filled inputs, and the outputs have to be pushed before
    // the dependents are released to read them.
    silenceUnfedInputs();
    process();
    pushOutputs();
    releaseRenderDependents();
}

void AudioNode::silenceUnfedInputs()
{
    for (auto* port : audioPorts.inputs)
        port->getBuffer().silenceUnwrittenChannels();

    for (auto* port : midiPorts.inputs)
        if (! port->isFilled())
            port->getEvents().clear();
}

void AudioNode::pushOutputs()
{
    for (auto* port : backwards (audioPorts.outputs))
        port->push();

    for (auto* port : backwards (midiPorts.outputs))
        port->push();
}

} // namespace vrnx
