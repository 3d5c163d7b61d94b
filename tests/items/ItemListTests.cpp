#include "support/EditorStandIn.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Printing.h"
#include "support/ScriptedUser.h"
#include "support/TestItems.h"

#include <gtest/gtest.h>

#include <thread>

namespace vrnx::test
{
namespace
{

struct ItemLists : testing::Test
{
    ItemLists() { editor.addChildComponent (row); }

    // The order of these members matters: list receives the address of history, which refers into
    // editor. So editor is constructed first and, since members are destroyed in reverse, outlives
    // the list.
    EditorStandIn editor;
    VRNXHistory& history = editor.history;
    juce::Component row;
    TestItemList list { &history, "abc" };
    ScriptedUser user;
};

TEST_F (ItemLists, SoloWinsOverMute)
{
    // Each row gives the letters to mute, the letters to solo and the names expected to be active.
    // In the second row a and b are muted and b is soloed: the solo overrides b's own mute and
    // also silences c, which leaves "b".
    const struct
    {
        juce::String muted, soloed, active;
    } cases[] = { { "", "", "a,b,c" }, { "ab", "b", "b" }, { "ab", "", "c" }, { "abc", "", "" }, { "", "ac", "a,c" } };

    for (const auto& [muted, soloed, active] : cases)
    {
        // Both flags are written for every item in each pass, so nothing carries over from the row
        // before. The names are single letters, which lets a substring search decide membership.
        for (auto* item : list.getItems())
        {
            item->setMuted (muted.contains (item->getName()), true);
            item->setSoloed (soloed.contains (item->getName()), true);
        }

        EXPECT_EQ (list.getActiveNames(), active);

        for (const auto* item : list.getItems())
            EXPECT_EQ (item->isAudible(), active.contains (item->getName()));
    }
}

using ItemListThreads = ItemLists;

TEST_F (ItemListThreads, ChangesInARowAreEvaluatedOnceAndUnderTheLock)
{
    struct Witness : TestItem
    {
        void muteSoloChanged() override
        {
            ++numEvaluations;
            // The lock is re-entrant, so a try from the thread that holds it would succeed and
            // prove nothing. A second thread fails to get it while another one holds it, and
            // join() makes the result available before the evaluation goes on.
            std::thread ([this] { wasLocked = ! juce::ScopedTryLock (getHistory()->getLock()).isLocked(); }).join();
        }

        int numEvaluations = 0;
        bool wasLocked = false;
    };

    auto* witness = new Witness;
    witness->moveToList (&list, ListItem::endOfList, false, nullptr);
    // With false as the second argument the evaluation is left pending, so a is still audible
    // until messages are delivered. Both changes then share one evaluation.
    list[0].setMuted (true, false);
    list[1].setMuted (true, false);
    EXPECT_TRUE (list[0].isAudible());

    deliverMessages();
    // Item a is muted already, so this call changes nothing and adds no evaluation, although true
    // asks for an immediate one. The count stays at 1.
    list[0].setMuted (true, true);
    EXPECT_FALSE (list[0].isAudible());
    EXPECT_EQ (witness->numEvaluations, 1);
    EXPECT_TRUE (witness->wasLocked);
}

TEST_F (ItemLists, DisabledMutedAndTrashedItemsAreNeverActive)
{
    // The reference is taken before the removal, after which index 2 no longer leads to c. The
    // item outlives its removal because the history can still bring it back; enabling it in the
    // trash must not make it active.
    auto& trashed = list[2];
    list[0].setEnabled (false);
    trashed.setEnabled (false);
    trashed.removeToTrash (true, &history);
    trashed.setEnabled (true);

    // Muted before it belongs to a list, then inserted in front: the list has to take over a state
    // that was set before the insertion.
    auto* newcomer = new TestItem;
    newcomer->setMuted (true, false);
    newcomer->moveToList (&list, 0, false, nullptr);
    EXPECT_EQ (list.getActiveNames(), "b");
}

TEST_F (ItemLists, AnItemIsPreparedWhileItIsInTheList)
{
    auto& item = list[1];
    EXPECT_EQ (item.blockSize, 0);

    // The list has to remember these settings, because an item that comes back later is prepared
    // with them: undoing the removal gives block size 64 again without another call to
    // prepareToPlay.
    list.prepareToPlay (48000.0, 64);
    list.selectItem (&item);
    item.removeToTrash (true, &history);
    EXPECT_EQ (item.blockSize, TestItem::released);
    EXPECT_EQ (list.getFirstSelectedItem(), nullptr);

    history.undo();
    EXPECT_EQ (&list[1], &item);
    EXPECT_EQ (item.blockSize, 64);
}

TEST_F (ItemLists, ARefusedItemStaysWhereItWas)
{
    struct Special : TestItem
    {
    };

    // Accepts items of type Special, so a plain TestItem has to be turned away by a direct move, a
    // drag and a swap alike, and none of the three may leave something to undo.
    struct SpecialList : TypedAudioItemList<Special>
    {
        SpecialList() : TypedAudioItemList (nullptr) {}
        std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override { return nullptr; }
    } special;

    EXPECT_FALSE (list[0].moveToList (&special, 0, true, &history));
    EXPECT_FALSE (special.isInterestedInObject (dragOf ({ &list[0] })));
    list.swapItemsWith (special, &history);
    EXPECT_EQ (list.getNames(), "a,b,c");
    EXPECT_FALSE (history.canUndo());
}

TEST_F (ItemLists, OnlyTheHostsStateRestoresIdentities)
{
    list[1].setMuted (true, true);
    juce::XmlElement parent ("parent");
    list.writeToParent (parent, XmlFlags::hostState);

    const auto& stored = *parent.getChildByName ("audioitemlist")->getChildElement (1);
    // Comparing the whole text pins the attribute names and their order, not just the values.
    EXPECT_EQ (stored.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<audioitem type=\"audioitem\" id=\"" + list[1].getId().toString()
                   + "\" muted=\"1\" soloed=\"0\" name=\"b\"/>");

    for (const auto flags : { XmlFlags::hostState, XmlFlags::preset, XmlFlags::sameObjects, XmlFlags::duplicate })
    {
        // Starts with an item x of its own, which reading has to replace and not merely add to.
        TestItemList restored (nullptr, "x");
        restored.readFromParent (parent, flags, nullptr);
        EXPECT_EQ (restored.getNames(), "a,b,c");
        EXPECT_EQ (restored.getActiveNames(), "a,c");
        // Names and mute state return with each of the four flags, but the id matches just where
        // the flag's value is 0 or 2. With the others the restored item has an id of its own.
        EXPECT_EQ (restored[1].getId() == list[1].getId(), flags == 0 || flags == 2);
    }
}

TEST_F (ItemLists, LoadingKeepsLockedItemsAndCanBeUndone)
{
    // The loose text must not become an item. Of the stored selection, 1 is the index of x once
    // the locked b has stayed at index 0, while 5 and -1 lie outside the list and are ignored.
    const auto stored = juce::parseXML ("<list>stray text<audioitem name='x'/><selecteditems>"
                                        "<i value='1'/><i value='5'/><i value='-1'/></selecteditems></list>");
    list[1].getLockSwitch().setOn (true);

    list.readXml (*stored, XmlFlags::hostState, &history);
    EXPECT_EQ (list.getNames(), "b,x");
    EXPECT_EQ (TestItemList::join (list.getSelection()), "x");

    history.undo();
    EXPECT_EQ (list.getNames(), "a,b,c");

    // The same element read as a preset leaves nothing selected, even though it contains a
    // selection.
    list.readXml (*stored, XmlFlags::preset, nullptr);
    EXPECT_EQ (list.getSelection().getNumSelected(), 0);
}

TEST_F (ItemLists, TheMenuOfAnItemDuplicatesAndRemovesIt)
{
    user.menuChoice = "duplicate";
    list[0].showItemMenu (&row);
    EXPECT_EQ (list.getNames(), "a,b,c,a copy");
    EXPECT_NE (list[3].getId(), list[0].getId());
    EXPECT_EQ (history.getUndoDescription(), "duplicate a");

    user.menuChoice = "remove";
    list[1].showItemMenu (&row);
    EXPECT_EQ (list.getNames(), "a,c,a copy");
    EXPECT_EQ (history.getUndoDescription(), "remove b");

    // Two steps are needed, as each menu choice made a transaction of its own.
    history.undo();
    history.undo();
    EXPECT_EQ (list.getNames(), "a,b,c");

    user.menuChoice = {};
    list[0].getLockSwitch().setOn (true);
    list[0].showItemMenu (&row);
    EXPECT_FALSE (user.findMenuItem ("remove")->isEnabled);

    // With three items and a minimum of three, removal is disabled even for b, which is not
    // locked.
    list.minimumItems = 3;
    list[1].showItemMenu (&row);
    EXPECT_FALSE (user.findMenuItem ("remove")->isEnabled);
}

TEST_F (ItemLists, TheMenuOfAListChoosesAnItem)
{
    // No choice has been set yet, so the item passed in as the current one comes back. The menu
    // runs from the last item to the first, then offers none and new.
    EXPECT_EQ (list.showItemMenu (&list[1]), &list[1]);
    EXPECT_EQ (user.getMenuTexts(), "c, b, a, none, new");
    EXPECT_TRUE (user.findMenuItem ("b")->isTicked);

    user.menuChoice = "none";
    EXPECT_EQ (list.showItemMenu (&list[1]), nullptr);
    user.menuChoice = "a";
    EXPECT_EQ (list.showItemMenu (nullptr), &list[0]);

    // A minimum of one item takes the "none" entry out of the menu.
    list.minimumItems = 1;
    user.menuChoice = "new";
    const auto* created = list.showItemMenu (nullptr);
    EXPECT_EQ (list.indexOf (created), 3);
    EXPECT_EQ (user.getMenuTexts(), "c, b, a, new");
}

TEST_F (ItemLists, MayBeDeletedWhileAMenuIsOpen)
{
    std::unique_ptr<TestItemList> doomed;
    // Destroys the list while the menu is being asked, so whatever showed the menu must not touch
    // the list or its items once the answer arrives.
    user.whileAsked = [&] { doomed.reset(); };

    // Builds a new list for each question, since the previous one is gone by then. The returned
    // reference is good up to the moment the menu is asked.
    const auto prepare = [&] (const char* choice) -> TestItemList&
    {
        user.menuChoice = choice;
        doomed = std::make_unique<TestItemList> (&history, "x");
        return *doomed;
    };

    prepare ("duplicate")[0].showItemMenu (&row);
    EXPECT_EQ (prepare ("new").showItemMenu (nullptr), nullptr);

    auto& carrier = dragOf ({ &list[0] }, &history);
    carrier.modifierKeys = rightButton;
    prepare ("move").objectDropped (0, 0, carrier);

    // Three questions mean that the list was destroyed during each of the three calls, not that
    // one of them skipped its menu.
    EXPECT_EQ (user.numQuestions, 3);
    EXPECT_EQ (list.getNames(), "a,b,c");
    EXPECT_FALSE (history.canUndo());
}

TEST_F (ItemLists, FailingToMakeAnItemUndoesItsTransaction)
{
    history.beginNewTransaction();
    list.createNewItemAndInsert (&history);
    EXPECT_EQ (list.getNames(), "a,b,c,new");

    // Separates the successful creation from what follows. The failed creation below rolls back
    // the current transaction, including the removal of a, while "new" from the earlier one stays.
    history.beginNewTransaction();
    list[0].removeToTrash (true, &history);
    list.makesItems = false;
    EXPECT_EQ (list.createNewItemAndInsert (&history), nullptr);

    // Four items are far from nine, but with no item to be had the list must give up instead of
    // trying for ever.
    list.minimumItems = 9;
    list.ensureMinimumItems();
    EXPECT_EQ (list.getNames(), "a,b,c,new");
}

TEST_F (ItemLists, SelectionsAndWholeListsAreEditedInOneStep)
{
    list.getSelection().addToSelection (&list[0]);
    list.getSelection().addToSelection (&list[2]);
    // The copies are appended from last to first, c before a, and the originals stay selected, so
    // the removal that follows takes a and c and not their copies.
    list.duplicateSelectedItems (&history, "duplicate");
    list.removeSelectedItems (&history, "remove");
    EXPECT_EQ (list.getNames(), "b,c copy,a copy");

    history.undo();
    history.undo();
    EXPECT_EQ (list.getNames(), "a,b,c");

    TestItemList other (&history, "xy");
    list.swapItemsWith (other, &history);
    list.duplicateAllInto (&other, &history);
    EXPECT_EQ (list.getNames(), "x,y");
    EXPECT_EQ (other.getNames(), "c,b,a,x copy,y copy");

    // One step reverts both the swap and the copying, in both lists.
    history.undo();
    EXPECT_EQ (list.getNames() + " " + other.getNames(), "a,b,c x,y");
}

TEST_F (ItemLists, ADroppedItemIsMovedOrCopied)
{
    // Each row gives the keys held when the drag began and at the drop, the menu choice, the names
    // then in both lists and the transaction. A left drag moves, or copies with alt held at the
    // drop; a right drag asks, and without a choice both lists stay as they were.
    const struct
    {
        int heldAtStart, heldAtDrop;
        juce::String choice, from, to, transaction;
    } cases[] = { { leftButton, 0, "", "b,c", "x,a", "move" },
                  { leftButton, juce::ModifierKeys::altModifier, "", "a,b,c", "x,a copy", "copy" },
                  { rightButton, 0, "copy", "a,b,c", "x,a copy", "copy" },
                  { rightButton, 0, "", "a,b,c", "x", "" } };

    TestItemList other (&history, "x");

    for (const auto& [heldAtStart, heldAtDrop, choice, from, to, transaction] : cases)
    {
        // The current modifiers are global in JUCE; the setter restores them after each pass, so
        // alt does not leak into the next row.
        const juce::ScopedValueSetter<juce::ModifierKeys> keys (juce::ModifierKeys::currentModifiers, heldAtDrop);
        auto& carrier = dragOf ({ &list[0] }, &history);
        carrier.modifierKeys = heldAtStart;
        user.menuChoice = choice;

        ASSERT_TRUE (other.isInterestedInObject (carrier));
        other.objectDropped (0, 0, carrier);
        EXPECT_EQ (list.getNames(), from);
        EXPECT_EQ (other.getNames(), to);
        EXPECT_EQ (history.getUndoDescription(), transaction);
        history.undo();
    }

    // Lives on the stack and belongs to no list, so the drop must not take it over.
    TestItem ownedElsewhere;
    other.objectDropped (0, 0, dragOf ({ &ownedElsewhere }, &history));
    EXPECT_EQ (other.getNames(), "x");
}

TEST_F (ItemLists, DroppedPresetsBecomeItems)
{
    const auto first = createItemPreset ("first"), second = createItemPreset ("second");
    const auto broken = createItemPreset ("broken");
    broken->getFile().replaceWithText ("no document");
    // Shares its file with the first preset, so being refused cannot be due to the file's content.
    SimpleTaggedItem foreign (first->getFile(), "other", "foreign");

    EXPECT_FALSE (list.isInterestedInObject (dragOf ({ &foreign })));
    EXPECT_TRUE (list.isInterestedInObject (dragOf ({ first.get(), &foreign })));

    // One usable preset is enough for the list to show interest, but each is judged again at the
    // drop: the foreign and the broken one are skipped, and the others are added in reverse order
    // of the drag.
    list.objectDropped (0, 0, dragOf ({ first.get(), &foreign, broken.get(), second.get() }, &history));
    EXPECT_EQ (list.getNames(), "a,b,c,second,first");
    EXPECT_EQ (history.getUndoDescription(), "load preset");

    history.undo();
    // Dropped on an item instead of the list, the presets keep the order of the drag. They go to
    // the end and not to the place of a, and a is removed in the same transaction.
    list[0].objectDropped (0, 0, dragOf ({ second.get(), first.get() }));
    EXPECT_EQ (list.getNames(), "b,c,second,first");
    EXPECT_EQ (history.getUndoDescription(), "replace a");
}

} // namespace
} // namespace vrnx::test
