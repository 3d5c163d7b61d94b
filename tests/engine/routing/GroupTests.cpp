/*
 * Writes a group of nodes to XML, reads it back in several ways and checks by rendering that the
 * sound survives. The fixture stores the group once after building it, and the reading tests then
 * change the group or the document first. The last tests cover a group that stands as a node
 * inside another one, and the pairing of ports when two nodes are connected.
 */
#include "support/Routing.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

/** A group that stands in another one as a node. */
struct NestedGroup : RoutingNode,
                     TestGroup
{
    explicit NestedGroup (AudioRoutingWeb* sharedWeb) : TestGroup (sharedWeb, nullptr) {}

    void collectPorts (juce::Array<NodePort*>& found) const override
    {
        found.add (&entrance.getInputPort(), &exit.getOutputPort());
    }

    // The nodes inside enter the render order themselves, so a call on the group as a whole is an
    // error.
    void render() override { ADD_FAILURE() << "only its nodes render"; }

    // Both bases answer these.
    juce::String getStaticTypeName() const override { return "NestedGroup"; }
    void writeXml (juce::XmlElement&, int) override {}
    void readXml (const juce::XmlElement&, int, juce::UndoManager*) override {}
    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) override { return false; }
    void objectDropped (int, int, TromvekTreeItemDragAndDropComponent&) override {}
    juce::CriticalSection& getLock() override { return RoutingNode::getLock(); }

    AudioTransportNode& entrance = addTransport (TransportDirection::groupInput);
    AudioTransportNode& exit = addTransport (TransportDirection::groupOutput);
};

/** source -> group input -> group output -> root, at half the level. */
struct NodeGroups : testing::Test,
                    TestWeb
{
    NodeGroups()
    {
        auto& input = group.addTransport (TransportDirection::groupInput);
        auto& output = group.addTransport (TransportDirection::groupOutput);
        input.setName ("in");
        output.setName ("out");

        group.link (source, input);
        auto& pins = group.link (input, output).getPins();
        group.link (output, root);

        for (int i = 0; i < 2; ++i)
            pins.getPin (i, i)->setGain (0.5f);

        // Written last, so that the document holds the names and the halved gains set above.
        group.writeToParent (document, XmlFlags::hostState);
    }

    bool soundsAsBuilt()
    {
        return renderAndCompare (8, [] (int channel, int at) { return 0.5f * toneAt (1, channel, at); }) == 0.0f;
    }

    // Child 2 follows the lists of inputs and outputs, 0 and 1; a change in the stored order
    // breaks this lookup.
    juce::XmlElement& storedConnections() { return *document.getFirstChildElement()->getChildElement (2); }

    ToneNode& source = group.add (1);
    juce::XmlElement document { "document" };
};

TEST_F (NodeGroups, AreStoredWithBothTransportListsAndTheConnectionsInOrder)
{
    const auto& element = *document.getFirstChildElement();
    juce::String tags = element.getTagName();

    for (const auto* child : element.getChildIterator())
        tags << " " << child->getTagName() << ":" << child->getNumChildElements();

    EXPECT_EQ (tags, "audiogroup audiotransportnodelist:1 audiotransportnodelist:1 audioconnections:3");

    const auto& transport = *element.getFirstChildElement()->getFirstChildElement();
    EXPECT_EQ (transport.getTagName(), "audiotransportnodeaudionode");
    EXPECT_EQ (transport.getStringAttribute ("type"), "audionode");
    EXPECT_EQ (storedConnections().getChildElement (2)->getStringAttribute ("targetid"), root.input.getId().toString());
}

TEST_F (NodeGroups, ReadingBringsBackInputsOutputsAndSound)
{
    for (const auto reuse : { false, true })
    {
        for (auto* undo : { &history, (VRNXHistory*) nullptr })
        {
            // A weak reference, because a reading that does not reuse the node may delete it. In
            // that case get() gives null, which differs from the new node, so the comparison below
            // still yields false.
            const juce::WeakReference<ListItem> before = group.getGroupOutputs().getItem (0);
            before->setName ("changed");
            group.setReuseTransportNodes (reuse);
            group.readFromParent (document, XmlFlags::hostState, undo);

            EXPECT_EQ (group.getGroupOutputs().getItem (0) == before.get(), reuse);
            EXPECT_EQ (group.getGroupInputs().getItem (0)->getName(), "in");
            EXPECT_EQ (group.getGroupOutputs().getItem (0)->getName(), "out");
            // These are source, root and the two transport nodes. The document holds the transport
            // nodes but not source and root, so the stored connections have to find those two by
            // the ids of their ports.
            EXPECT_EQ (group.getNumNodes(), 4);
            EXPECT_EQ (group.getConnections().getNumItems(), 3);
            EXPECT_TRUE (soundsAsBuilt());
        }
    }
}

TEST_F (NodeGroups, UndoingAndRedoingAReadingKeepsTheConnections)
{
    history.beginNewTransaction();
    group.readFromParent (document, XmlFlags::hostState, &history);

    ASSERT_TRUE (history.undo());
    EXPECT_TRUE (soundsAsBuilt());

    ASSERT_TRUE (history.redo());
    EXPECT_EQ (group.getConnections().getNumItems(), 3);
    EXPECT_TRUE (soundsAsBuilt());
}

TEST_F (NodeGroups, StoredConnectionsThatCannotBeAreSkipped)
{
    const auto store = [this] (const juce::Uuid& from, const juce::Uuid& to)
    {
        auto* element = storedConnections().createNewChildElement ("connection");
        element->setAttribute ("sourceid", from.toString());
        element->setAttribute ("targetid", to.toString());
    };

    // Four entries that cannot become connections: a cycle from the root back to the source, two
    // ports with their directions swapped, a fresh random id that belongs to no port, and an
    // element without ids.
    store (root.output.getId(), source.input.getId());
    store (root.input.getId(), source.output.getId());
    store (juce::Uuid(), root.input.getId());
    storedConnections().createNewChildElement ("connection");

    group.readFromParent (document, XmlFlags::hostState, nullptr);
    EXPECT_EQ (group.getConnections().getNumItems(), 3);
    EXPECT_TRUE (soundsAsBuilt());
}

TEST_F (NodeGroups, ANestedGroupRendersInTheSameOrderAndIsDeletedWithItsConnections)
{
    auto& nested = group.add<NestedGroup> (&web);
    auto& inner = nested.add (2);
    nested.link (nested.entrance, inner);
    nested.link (inner, nested.exit);
    group.link (source, nested.entrance);
    group.link (nested.exit, root);

    RoutingNode::Nodes all;
    group.collectAllNodes (all);
    // Four nodes of the fixture and three inside the nested group; nested itself is left out.
    EXPECT_EQ (all.size(), 7);
    EXPECT_FALSE (all.contains (&nested));

    // Tone 1 arrives at half level through the fixture's path and at full level through the nested
    // group, 0.5 + 1 = 1.5, and inner adds tone 2.
    const auto both = [] (int channel, int at) { return 1.5f * toneAt (1, channel, at) + toneAt (2, channel, at); };
    EXPECT_EQ (renderAndCompare (8, both), 0.0f);

    history.beginNewTransaction();
    nested.removeToTrash (true, &history);
    EXPECT_TRUE (soundsAsBuilt());

    history.undo();
    // While inner lay in the trash it was not rendered, so its clock is brought up to the web's
    // time.
    inner.time = time;
    EXPECT_EQ (renderAndCompare (8, both), 0.0f);
}

TEST_F (NodeGroups, NodesAreConnectedPortByPort)
{
    struct TwoOutputs : ToneNode
    {
        AudioPort second { getOutputs(), PortDirection::output };
    };

    auto& wide = group.add<TwoOutputs>();
    const auto made = group.connectNodes (wide, root);

    // The root has a single audio input, so the second output finds no partner. In the opposite
    // direction a connection would close a cycle.
    ASSERT_EQ (made.size(), 1);
    EXPECT_EQ (made[0]->getSourcePort(), &wide.output);
    EXPECT_TRUE (group.connectNodes (root, wide).isEmpty());
}

} // namespace
} // namespace vrnx::test
