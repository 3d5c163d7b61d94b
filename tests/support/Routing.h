#pragma once

#include "engine/routing/groups/AudioGroup.h"

#include <functional>

namespace vrnx::test
{

/** A sample that tells which node, channel and moment it came from. Tone 0 is silence, as is any time before 0. */
inline float toneAt (int tone, int channel, int time)
{
    return tone == 0 || time < 0 ? 0.0f : (float) ((time * 7 + tone * 13 + channel * 5) % 32 + 1) / 32.0f;
}

/** Passes its input on, as late as its latency says, and adds a tone of its own. */
struct ToneNode : AudioNode
{
    explicit ToneNode (int ownTone = 0, int latencySamples = 0);

    void process() override;
    int getOwnLatencySamples() const override { return latency; }
    juce::String getStaticTypeName() const override { return "ToneNode"; }

    AudioPort input { getInputs(), PortDirection::input };
    AudioPort output { getOutputs(), PortDirection::output };
    int tone, latency, time = 0;
    bool writes = true;
    std::vector<float> delayLines;
};

/** A complete group. It stores no nodes but the transport nodes. */
struct TestGroup : AudioGroup,
                   virtual SimpleNamableObject
{
    using AudioGroup::AudioGroup;

    int getNumNodes() const override { return getTypedItems().size(); }
    RoutingNode* getNode (int index) const override { return getTypedItems()[index]; }
    std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override { return std::make_unique<ToneNode>(); }
    AudioConnection* connect (NodePort& source, NodePort& target, bool undoable) override;

    template <typename Node = ToneNode, typename... Arguments>
    Node& add (Arguments... arguments)
    {
        auto* node = new Node (arguments...);
        node->moveToList (this, ListItem::endOfList, false, nullptr);
        return *node;
    }

    AudioTransportNode& addTransport (TransportDirection);

    /** Connects the first output to the first input, which must be allowed. */
    AudioConnection& link (RoutingNode& source, RoutingNode& target);
};

/** A web with its group, and a root node to listen to. */
struct TestWeb
{
    TestWeb();

    /** Renders a block, and returns how far the root's output is from the expected one at worst. */
    float renderAndCompare (int numSamples, const std::function<float (int channel, int time)>& expected);

    VRNXHistory history;
    AudioRoutingWeb web;
    TestGroup group { &web, &history };
    ToneNode& root = group.add();
    int time = 0;
};

} // namespace vrnx::test
