/*
 * Connects sources to a parameter and checks when a connection is wired, what it reads, and how it
 * is stored, restored and undone. A rig holds the lists of sources and connections, and the target
 * has to be attached to it before connecting. A connection can exist without being wired: the
 * rig's list counts those that exist, the target's applied connections those in effect. Mute, solo
 * and depth changes reach the wiring with the messages, so tests deliver these before they count.
 */
#include "support/EditorStandIn.h"
#include "support/Messages.h"
#include "support/ModulationRig.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <thread>

namespace vrnx::test
{
namespace
{

struct Modulation : testing::Test
{
    Modulation()
    {
        editor.addChildComponent (slider);
        target.attachTo (rig.info);
    }

    // Dereferences the result at once, so it is meant for sources that the target accepts. The
    // connection is made at index 0 and cannot be undone.
    ModulationConnection& connect (ModulationSource& source) { return *target.connectSource (&source, 0, nullptr); }
    int numWired() const { return target.getAppliedConnections().size(); }

    // Goes through a whole menu round: the target fills the menu, the scripted user picks the
    // entry, and the resulting number goes back to the target, which has to recognise its own
    // entry by it.
    void choose (const juce::String& entry)
    {
        user.menuChoice = entry;
        juce::PopupMenu menu;
        target.addModulationMenu (menu, 0);
        target.handleModulationMenuResult (Dialogs::showMenu (menu), &slider, 0);
    }

    juce::XmlElement store (int flags)
    {
        juce::XmlElement element ("stored");
        target.writeModulations (element, flags);
        return element;
    }

    EditorStandIn editor;
    juce::Component slider;
    VRNXHistory& history = editor.history;
    // Takes the history, so it comes after the editor. The target is declared later still and is
    // therefore destroyed before the rig that it is attached to.
    ModulationRig rig { history };
    ModulationSource& lfo = rig.sources.addSource ("lfo");
    ModulationSource& envelope = rig.sources.addSource ("envelope");
    SimpleParameter target { "cutoff", 0.0, 1.0, 0.5 };
    ScriptedUser user;
};

TEST_F (Modulation, AConnectionIsWiredExactlyWhileItHasAnEffect)
{
    auto& connection = connect (lfo);
    auto& other = connect (envelope);
    EXPECT_EQ (connection.getValueBuffer(), &lfo.getValueBuffer());

    // Each function sets up, or clears, one reason for the connection to have no effect: zero
    // depth, its own mute, a solo on the other connection, and a mute on its source.
    const std::function<void (bool)> obstacles[] = {
        [&] (bool on) { connection.getDepthParameter().setValue (on ? 0.0 : 0.5); },
        [&] (bool on) { connection.setMuted (on, false); },
        [&] (bool on) { other.setSoloed (on, false); },
        [&] (bool on) { lfo.setMuted (on, false); },
    };

    for (const auto& obstacle : obstacles)
    {
        for (const auto on : { true, false })
        {
            obstacle (on);
            deliverMessages();
            // The pointer difference prints the index of the obstacle, which tells the cases apart
            // when one fails.
            EXPECT_EQ (connection.isConnected(), ! on) << &obstacle - obstacles;
            // The other connection stays wired throughout, so one remains while the obstacle is on
            // and two once it is off.
            EXPECT_EQ (numWired(), on ? 1 : 2);
        }
    }
}

using ModulationThreads = Modulation;

TEST_F (ModulationThreads, ADepthOfZeroUnwiresOnlyUnderTheAudioLock)
{
    struct Witness : ModulationList::Listener
    {
        void modulationListChanged (ModulationList& list) override
        {
            auto& lock = list.getHistory()->getLock();
            // The lock is re-entrant, so the attempt is made from a second thread; on the holding
            // thread it would succeed regardless.
            std::thread ([&] { wasLocked = ! juce::ScopedTryLock (lock).isLocked(); }).join();
        }

        bool wasLocked = false;
    } witness;

    auto& connection = connect (lfo);
    // Lets the wiring of the new connection finish first, so that the witness reports on the
    // change of depth and not on the connecting.
    deliverMessages();

    rig.connections.addListener (&witness);
    connection.getDepthParameter().setValue (0.0);
    deliverMessages();
    // The witness is local while the rig belongs to the fixture, so it has to be removed before it
    // goes out of scope.
    rig.connections.removeListener (&witness);

    EXPECT_EQ (numWired(), 0);
    EXPECT_TRUE (witness.wasLocked);
}

TEST_F (Modulation, TheTargetReadsTheOutputThatTheSettingsChoose)
{
    lfo.setPolyphonic (true);
    target.setPolyphonic (true);
    // Both sides are polyphonic, but the target does not take a value for each voice. The
    // connection still reads the per-voice output and is listed as voice constant instead of being
    // applied.
    target.takesPerVoiceValues = false;

    auto& connection = connect (lfo);
    EXPECT_EQ (connection.getValueBuffer(), &lfo.getPerVoiceOutput());
    EXPECT_EQ (target.getVoiceConstantConnections().size(), 1);
    EXPECT_EQ (numWired(), 0);

    // A monophonic target makes the same connection switch to the source's common buffer, with no
    // need to reconnect.
    target.setPolyphonic (false);
    EXPECT_EQ (connection.getValueBuffer(), &lfo.getValueBuffer());

    rig.connections.prepareToPlay (44100.0, 8);
    lfo.prepare (44100.0, 8);
    // Set once the list and the source are prepared, and delivered before the check. No audio has
    // been processed at this point, and the connection's buffer is empty.
    connection.getSpeedParameter().setValue (0.5);
    deliverMessages();
    EXPECT_TRUE (connection.getValueBuffer()->isEmpty());
}

TEST_F (Modulation, ARefusedOrRepeatedConnectionIsNotMade)
{
    target.excludedSources.add (&envelope);

    // With false, one acceptable source is enough; with true, the excluded envelope spoils the
    // whole group.
    EXPECT_TRUE (target.acceptsSources ({ &lfo, &envelope }, false));
    EXPECT_FALSE (target.acceptsSources ({ &lfo, &envelope }, true));
    // Of three entries one connection results: the envelope is excluded, and the second mention of
    // the lfo repeats an existing connection.
    EXPECT_EQ (target.connectSources ({ &lfo, &envelope, &lfo }, 0, &history).size(), 1);
    EXPECT_EQ (rig.connections.getNumItems(), 1);
}

TEST_F (Modulation, ASourceThatRefusesLeavesTheCallersTransactionAlone)
{
    struct Refusing : TestSource
    {
        std::unique_ptr<ModulationConnection> createConnection (ModulationTarget*, int, juce::UndoManager*) override
        {
            return nullptr;
        }
    };

    auto* refusing = new Refusing;
    refusing->moveToList (&rig.sources, ListItem::endOfList, false, nullptr);

    // The caller's transaction already holds a new value when the refusal happens. Rolling it back
    // would lose both that value and the connection to the lfo, so the refusal may drop nothing
    // but itself.
    history.beginNewTransaction ("load preset");
    target.setValue (0.75, &history);
    // The last is connected first, so the refusal comes after a connection was made.
    const auto made = target.connectSources ({ refusing, &lfo }, 0, &history);
    EXPECT_EQ (made.size(), 1);
    EXPECT_EQ (made.getFirst(), target.findConnection (&lfo, 0));
    EXPECT_EQ (target.getValue(), 0.75);
    EXPECT_EQ (history.getUndoDescription(), "load preset");

    // A single step takes back the value and the connection, as both belong to the caller's
    // transaction.
    history.undo();
    EXPECT_EQ (target.getValue(), 0.5);
    EXPECT_FALSE (target.hasConnection (&lfo, 0));
}

TEST_F (Modulation, TheMenuConnectsAndDisconnectsWithUndo)
{
    choose ("envelope");
    EXPECT_TRUE (target.hasConnection (&envelope, 0));
    EXPECT_EQ (history.getUndoDescription(), "add modulation");

    juce::Array<ModulationSource*> shown;
    rig.connections.getModulationSources (shown);
    EXPECT_EQ (shown.getFirst(), &envelope);

    // Choosing the entry of a connected source disconnects it, so the same entry works as a
    // switch.
    choose ("envelope");
    EXPECT_EQ (numWired(), 0);
    EXPECT_EQ (history.getUndoDescription(), "remove modulation");

    history.undo();
    EXPECT_EQ (numWired(), 1);
    history.undo();
    EXPECT_EQ (numWired(), 0);
    // Repeats the connecting, not the removal, which is why "add modulation" is still the last
    // description after the locked connection has been left alone.
    history.redo();
    EXPECT_EQ (numWired(), 1);

    // A locked connection is neither removed nor made a second time.
    target.findConnection (&envelope, 0)->getLockSwitch().setOn (true);
    choose ("envelope");
    EXPECT_EQ (numWired(), 1);
    EXPECT_EQ (rig.connections.getNumItems(), 1);
    EXPECT_EQ (history.getUndoDescription(), "add modulation");
}

TEST_F (Modulation, WithSeveralListsTheMenuReachesEachSource)
{
    TestSourceList more (&history, "more");
    auto& noise = more.addSource ("noise");
    target.addSourceList (more);

    // With more than one list, an entry is reached through the name of its list. The numbers
    // behind the entries must not clash between the lists.
    choose ("more/noise");
    choose ("sources/lfo");
    EXPECT_TRUE (noise.hasConnectionTo (&target));
    EXPECT_TRUE (lfo.hasConnectionTo (&target));
    EXPECT_EQ (numWired(), 2);
}

TEST_F (Modulation, ASourceMadeForAConnectionGoesAndComesBackWithIt)
{
    struct Factory : ModulationSourceFactory
    {
        explicit Factory (TestSourceList& owner) : list (owner) {}
        int getNumKinds() const override { return 2; }
        juce::String getKindName (int kind) const override { return "kind " + juce::String (kind); }
        juce::String getKindIconName (int) const override { return {}; }
        ModulationSource* createSource (int kind, ModulationTarget*, juce::Component*) override
        {
            // The new source goes into the rig's own list, which is how the source counts below
            // come to include it.
            return &list.addSource (getKindName (kind));
        }
        TestSourceList& list;
    } factory (rig.sources);

    target.addSourceFactory (factory);
    choose ("kind 1");
    ASSERT_EQ (numWired(), 1);
    EXPECT_EQ (target.getConnections()[0]->getSource()->getName(), "kind 1");

    // Separates the removal from the choice that created source and connection, so that one undo
    // brings both back instead of removing them.
    history.beginNewTransaction();
    target.removeAllConnections (&history);
    // The lfo and the envelope remain. The source made for the connection has left together with
    // it.
    EXPECT_EQ (rig.sources.getNumSources(), 2);

    history.undo();
    deliverMessages();
    EXPECT_EQ (rig.sources.getNumSources(), 3);
    EXPECT_EQ (numWired(), 1);
}

TEST_F (Modulation, TrashingASourceTakesItsConnectionsAlongInOneStep)
{
    connect (lfo);
    lfo.removeToTrash (true, &history);
    EXPECT_EQ (rig.connections.getNumItems(), 0);

    history.undo();
    // The connection is back in the list after the undo; delivering messages lets it be wired
    // before it is counted.
    deliverMessages();
    EXPECT_EQ (numWired(), 1);
}

TEST_F (Modulation, AStateReconnectsToTheSameSourcesEvenIfSavedWhileReleased)
{
    connect (lfo).getDepthParameter().setValue (-0.25);
    // A second connection from the same source, told apart by target index 1, so restoring has to
    // match the index as well as the source.
    target.connectSource (&lfo, 1, nullptr)->setVoiceConstant (true);
    // Releasing comes before the state is written, which must still hold both connections
    // complete.
    rig.connections.releaseResources();

    const auto stored = store (XmlFlags::hostState);
    const auto* first = stored.getFirstChildElement()->getFirstChildElement();
    ASSERT_NE (first, nullptr);

    juce::StringArray attributes;

    for (int i = 0; i < first->getNumAttributes(); ++i)
        attributes.add (first->getAttributeName (i));

    EXPECT_EQ (attributes.joinIntoString (" "),
               "sourceid poly voiceconstant stepping targetindex muted soloed name id");
    EXPECT_EQ (first->getChildElement (1)->getStringAttribute ("name"), "modmodedepth");
    // The host's state refers to the source by id and does not contain it, as the source is
    // expected to be there when the state is read.
    EXPECT_EQ (first->getChildByName ("source"), nullptr);

    target.readModulations (stored, XmlFlags::hostState, nullptr);
    // Reading replaces the connections that are already there: two remain, not four.
    ASSERT_EQ (rig.connections.getNumItems(), 2);
    EXPECT_EQ (target.findConnection (&lfo, 0)->getDepthParameter().getValue(), -0.25);
    EXPECT_TRUE (target.findConnection (&lfo, 1)->isVoiceConstant());
}

TEST_F (Modulation, AStateReadWithUndoKeepsTheSourceThatWasMadeForItsConnection)
{
    // The flag marks a source that goes when its connection goes. Reading first removes the old
    // connection, and the source must survive that for the new connection to find it.
    lfo.setFlagged (true);
    connect (lfo);

    target.readModulations (store (XmlFlags::hostState), XmlFlags::hostState, &history);
    EXPECT_TRUE (target.hasConnection (&lfo, 0));
    EXPECT_EQ (rig.sources.getNumSources(), 2);
}

TEST_F (Modulation, APresetBringsItsOwnCopyOfTheSource)
{
    connect (lfo);
    target.readModulations (store (XmlFlags::preset), XmlFlags::preset, &history);

    ASSERT_EQ (numWired(), 1);
    const auto* copy = target.getConnections()[0]->getSource();
    EXPECT_EQ (copy->getName(), "lfo");
    // The copy has the same name but its own id, so the preset does not take hold of the source
    // that is already in the list.
    EXPECT_NE (copy->getId(), lfo.getId());
    EXPECT_TRUE (copy->isFlagged());

    history.undo();
    EXPECT_TRUE (lfo.hasConnectionTo (&target));
}

TEST_F (Modulation, AConnectionWhoseSourceIsGoneIsNeitherReadNorWritten)
{
    auto& connection = connect (lfo);
    // Deletes the sources without undo while the connection stays. It has to notice the loss,
    // since its buffer belonged to the source.
    rig.sources.removeUnusedItems (nullptr);

    EXPECT_EQ (connection.getValueBuffer(), nullptr);
    EXPECT_EQ (store (XmlFlags::preset).getFirstChildElement()->getNumChildElements(), 0);
}

} // namespace
} // namespace vrnx::test
