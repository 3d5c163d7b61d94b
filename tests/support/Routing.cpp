#include "support/Routing.h"

namespace vrnx::test
{

ToneNode::ToneNode (int ownTone, int latencySamples)
    : tone (ownTone),
      latency (latencySamples),
      delayLines ((size_t) (2 * latencySamples))
{
}

void ToneNode::process()
{
    const auto numSamples = output.getBuffer().getNumSamples();

    for (int channel = 0; writes && channel < output.getNumChannels(); ++channel)
    {
        auto& written = output.getBuffer().getChannel (channel);

        for (int i = 0; i < numSamples; ++i)
        {
            auto sample = input.getBuffer().getChannel (channel).getData()[i];

            if (latency > 0)
                std::swap (sample, delayLines[(size_t) (channel * latency + (time + i) % latency)]);

            written.getData()[i] = sample + toneAt (tone, channel, time + i);
        }

        written.addWriter();
    }

    time += numSamples;
}

AudioConnection* TestGroup::connect (NodePort& source, NodePort& target, bool undoable)
{
    if (! source.canConnectTo (target))
        return nullptr;

    auto* connection =
        new AudioConnection (*this, dynamic_cast<AudioPort&> (source), dynamic_cast<AudioPort&> (target));
    connection->moveToList (&getConnections(), ListItem::endOfList, undoable, getHistory());
    return connection;
}

AudioTransportNode& TestGroup::addTransport (TransportDirection direction)
{
    auto& list = direction == TransportDirection::groupInput ? getGroupInputs() : getGroupOutputs();
    list.createNewItemAndInsert (nullptr);
    return *list.getTypedItems().getLast();
}

AudioConnection& TestGroup::link (RoutingNode& source, RoutingNode& target)
{
    return *connect (*source.getOutputs()[0], *target.getInputs()[0], false);
}

TestWeb::TestWeb()
{
    web.setOwnerGroup (&group);
    web.setRoot (&root);
    web.rebuildRenderOrder();
}

float TestWeb::renderAndCompare (int numSamples, const std::function<float (int, int)>& expected)
{
    web.startBlock (numSamples);
    web.render();

    float worst = 0.0f;

    for (int channel = 0; channel < root.output.getNumChannels(); ++channel)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const auto sample = root.output.getBuffer().getChannel (channel).getData()[i];
            const auto error = std::abs (sample - expected (channel, time + i));
            worst = std::isnan (error) ? std::numeric_limits<float>::infinity() : std::max (worst, error);
        }
    }

    time += numSamples;
    return worst;
}

} // namespace vrnx::test
