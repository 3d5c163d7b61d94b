/*
 * Checks which ports accept each other, what a node stores, how long its window lives, and how the
 * nodes that feed the root are sorted and split into batches. The webs are built by linking nodes
 * in the fixture's group, and the results are read from the render order, the batches, the render
 * counters or the sound.
 */
#include "support/Mouse.h"
#include "support/Routing.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

using Nodes = RoutingNode::Nodes;

struct WideNode : ToneNode
{
    MidiPort midiInput { getInputs(), PortDirection::input };
    MidiPort midiOutput { getOutputs(), PortDirection::output };
};

struct RoutingNodes : testing::Test,
                      TestWeb
{
};

TEST_F (RoutingNodes, PortsRefuseWhatWouldBeACycleADuplicateOrAMismatch)
{
    auto &a = group.add<WideNode>(), &b = group.add<WideNode>(), &c = group.add<WideNode>();
    group.link (a, b);
    group.link (b, c);

    // With a -> b -> c in place, the last case is refused although no MIDI connection exists:
    // audio links already lead from a to c, and a cycle is judged by nodes, whatever the kind of
    // port. Two MIDI outputs accept each other where two audio outputs do not.
    const struct
    {
        const char* what;
        const NodePort &port, &other;
        bool allowed;
    } cases[] = {
        { "a short cut", a.output, c.input, true },
        { "the same, asked of the input", c.input, a.output, true },
        { "again", a.output, b.input, false },
        { "to itself", a.output, a.input, false },
        { "a cycle", c.output, a.input, false },
        { "a cycle, asked of the input", a.input, c.output, false },
        { "two outputs", a.output, c.output, false },
        { "two inputs", c.input, a.input, false },
        { "audio to MIDI", a.output, c.midiInput, false },
        { "MIDI to audio", a.midiOutput, c.input, false },
        { "two MIDI outputs", a.midiOutput, c.midiOutput, true },
        { "a MIDI cycle", c.midiOutput, a.midiInput, false },
    };

    for (const auto& [what, port, other, allowed] : cases)
        EXPECT_EQ (port.canConnectTo (other), allowed) << what;
}

TEST_F (RoutingNodes, PortsAndNodesMayGoInEitherOrder)
{
    auto node = std::make_unique<ToneNode>();
    // The optional lets this port die before its node, while late below outlives the node.
    // Whichever goes first has to be forgotten by the other.
    std::optional<AudioPort> early (std::in_place, node->getInputs(), PortDirection::input);
    const AudioPort late (node->getOutputs(), PortDirection::output);
    EXPECT_EQ (node->getAudioInputs().size(), 2);

    early.reset();
    EXPECT_EQ (node->getInputs().size(), 1);
    EXPECT_EQ (node->getAudioInputs().size(), 1);

    node.reset();
    EXPECT_EQ (late.getNode(), nullptr);
    EXPECT_FALSE (late.canConnectTo (root.input));
}

TEST_F (RoutingNodes, ANodeStoresItsPlaceAndTheIdentitiesOfItsPorts)
{
    WideNode original, restored;
    original.getPosition().setBounds (1, -2, 30, 40);
    original.setMinimized (true);

    juce::XmlElement parent ("parent");
    original.writeToParent (parent, XmlFlags::hostState);
    auto& element = *parent.getFirstChildElement();

    juce::StringArray names;

    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));

    EXPECT_EQ (names.joinIntoString (" "),
               "type id muted soloed name position minimized portid_1_1 portid_1_0 portid_0_1 portid_0_0");
    EXPECT_EQ (element.getStringAttribute ("position"), "1 -2 30 40");

    // Without its stored id the audio input ends up with a null id, while the MIDI ports still get
    // theirs.
    element.removeAttribute ("portid_0_0");
    restored.readFromParent (parent, XmlFlags::hostState, nullptr);

    EXPECT_EQ (restored.getPosition().toString(), "1 -2 30 40");
    EXPECT_TRUE (restored.isMinimized());
    EXPECT_EQ (restored.findPortById (original.midiOutput.getId()), &restored.midiOutput);
    EXPECT_EQ (restored.findPortById (original.midiInput.getId()), &restored.midiInput);
    EXPECT_TRUE (restored.input.getId().isNull());
}

TEST_F (RoutingNodes, ADuplicateHasPortsOfItsOwn)
{
    const auto* copy = dynamic_cast<ToneNode*> (root.duplicateInto (nullptr, &history));

    ASSERT_NE (copy, nullptr);
    // Had the copy kept the ids, both lookups would ask for the same id and one of them would give
    // the wrong port.
    EXPECT_EQ (group.findNodePort (root.input.getId()), &root.input);
    EXPECT_EQ (group.findNodePort (copy->input.getId()), &copy->input);
}

TEST_F (RoutingNodes, ANodeHasOneWindowWhichClosesWhenTheNodeIsDeleted)
{
    struct ShownNode : ToneNode
    {
        std::unique_ptr<juce::Component> createComponent() override
        {
            auto component = std::make_unique<juce::Component>();
            shown.add (component.get());
            return component;
        }

        // Safe pointers turn null when their component is deleted, so they show whether a window
        // is still alive.
        juce::Array<juce::Component::SafePointer<juce::Component>> shown;
    };

    auto& node = group.add<ShownNode>();
    juce::Component clicked;
    node.getOrCreateUI (mouseEvent (clicked));
    node.getOrCreateUI (mouseEvent (clicked));
    ASSERT_EQ (node.shown.size(), 1);
    EXPECT_NE (node.shown[0].getComponent(), nullptr);

    node.removeToTrash (true, &history);
    EXPECT_EQ (node.shown[0].getComponent(), nullptr);
}

TEST_F (RoutingNodes, TheOrderHoldsWhatFeedsTheRootWithOrWithoutAnOwnerGroup)
{
    auto &a = group.add (1), &b = group.add(), &c = group.add (2), &downstream = group.add();
    group.link (a, b);
    group.link (c, root);
    group.link (b, root);
    // Downstream reads from the root but does not feed it, so it stays out of the order, and its
    // gain of 3 must not reach the root's sound.
    group.link (root, downstream).getPins().getPin (0, 0)->setGain (3.0f);

    for (auto* owner : { &group, (TestGroup*) nullptr })
    {
        web.setOwnerGroup (owner);
        web.rebuildRenderOrder();

        EXPECT_EQ (web.getRenderOrder(), (Nodes { &a, &b, &c, &root }));
        EXPECT_EQ (renderAndCompare (8, [] (int ch, int t) { return toneAt (1, ch, t) + toneAt (2, ch, t); }), 0.0f);
    }
}

TEST_F (RoutingNodes, ACycleIsLeftOutOfTheOrderAndOfThePartition)
{
    auto &start = group.add(), &a = group.add(), &b = group.add();
    group.link (start, a);
    group.link (a, b);
    group.link (b, root);
    (new AudioConnection (group, b.output, a.input))->moveToList (&group.getConnections(), 0, false, nullptr);

    // a waits for b and b for a, so neither becomes ready, nor does the root behind them; start
    // alone has no source to wait for.
    EXPECT_EQ (web.getRenderOrder(), (Nodes { &start }));

    juce::OwnedArray<RenderBatch> batches;
    web.partitionIntoChains ({ &start, &a, &b, &root }, batches);
    EXPECT_EQ (batches[0]->getChains(), (std::vector<Nodes> { Nodes { &start } }));
    // Given the cyclic nodes directly, the partition still has to end, with at most one batch
    // after that of start.
    EXPECT_LE (batches.size(), 2);
}

TEST_F (RoutingNodes, ThePartitionPutsEveryNodeIntoABatchAfterItsSources)
{
    auto &source = group.add(), &a = group.add(), &b = group.add(), &c = group.add();
    group.link (source, a);
    group.link (a, b);
    group.link (b, root);
    group.link (source, c);
    group.link (c, root);

    juce::OwnedArray<RenderBatch> batches;
    web.partitionIntoChains ({ &source, &a, &b, &c, &root }, batches);

    ASSERT_EQ (batches.size(), 3);
    EXPECT_EQ (batches[0]->getChains(), (std::vector<Nodes> { Nodes { &source } }));
    // b has a as its sole source and joins its chain, while c depends on source alone and can run
    // beside them. The root waits for both b and c and so needs a later batch.
    EXPECT_EQ (batches[1]->getChains(), (std::vector<Nodes> { Nodes { &c }, Nodes { &a, &b } }));
    EXPECT_EQ (batches[2]->getChains(), (std::vector<Nodes> { Nodes { &root } }));
}

TEST_F (RoutingNodes, ADisabledWebRendersNothing)
{
    web.setEnabled (false);
    web.startBlock (8);
    web.render();
    EXPECT_EQ (root.getRenderCounter(), 0);

    web.setEnabled (true);
    // No second startBlock is needed: the block begun while disabled still stands, and rendering
    // takes the root from 0 to -1.
    web.render();
    EXPECT_EQ (root.getRenderCounter(), -1);
}

} // namespace
} // namespace vrnx::test
