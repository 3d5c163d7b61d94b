/*
 * Checks how items move between owning lists and how a history undoes such moves, then how a
 * component finds the history and the lock that serve it. The Lists tests share one history and
 * one list bound to it, and compare the order of the items as joined names. A removed item goes to
 * the history's trash list, which is how undo can bring back the very same object. The Suppliers
 * tests build small component trees and search upwards from a child.
 */
#include "core/SimpleNamableObject.h"
#include "support/EditorStandIn.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

struct Card : ListItem,
              SimpleNamableObject
{
};

struct Joker : Card
{
};

struct Lists : testing::Test
{
    Card* add (const juce::String& name, bool undoable = false)
    {
        auto* card = new Card;
        card->setName (name);
        card->moveToList (&list, ListItem::endOfList, undoable, nullptr);
        return card;
    }

    juce::String order() const
    {
        juce::String names;

        for (auto* item : list.getAllItems())
            names += item->getName();

        return names;
    }

    VRNXHistory history;
    // Declared after the history, so it is destroyed first and its pointer to the history stays
    // valid for its whole life.
    OwnedList<Card> list { &history };
};

TEST_F (Lists, UndoingADeleteRestoresTheSameObjectAtItsIndex)
{
    add ("a");
    juce::WeakReference<ListItem> b = add ("b");
    add ("c");

    // No history is passed, yet the removal can be undone, because the list that holds the card
    // already has one.
    b->removeToTrash (true, nullptr);
    EXPECT_EQ (order(), "ac");

    history.undo();
    EXPECT_EQ (list.getItem (1), b.get());

    history.redo();
    EXPECT_EQ (b->getOwnerList(), &history.getTrashList());

    // The trash keeps the card alive only while the history may still need it. Clearing the
    // history deletes the card, which turns the weak reference null.
    history.clearHistory();
    EXPECT_EQ (b.get(), nullptr);
    EXPECT_FALSE (history.canUndo());
}

TEST_F (Lists, UndoingAnInsertionKeepsTheItemInTheTrash)
{
    auto* card = new Card;
    card->moveToList (&list, ListItem::endOfList, true, &history);

    history.undo();
    EXPECT_EQ (list.getNumItems(), 0);
    EXPECT_EQ (card->getOwnerList(), &history.getTrashList());
}

TEST_F (Lists, AnUndoableMoveWithoutAnyHistoryIsMadeUnrecorded)
{
    // The new card comes from no list and no history is passed with it, so the insertion is not
    // recorded. From then on the card does have the list's history.
    auto* card = add ("a", true);

    EXPECT_FALSE (history.canUndo());
    EXPECT_EQ (card->getHistory(), &history);
}

TEST_F (Lists, ItemsAreReorderedAndTheirNeighboursWrapAround)
{
    auto* a = add ("a");
    auto* b = add ("b");
    auto* c = add ("c");

    a->moveToList (&list, ListItem::endOfList, true, nullptr);
    EXPECT_EQ (order(), "bca");
    EXPECT_EQ (a->getNextItem(), b);
    EXPECT_EQ (a->getPreviousItem(), c);
    EXPECT_EQ (b->getPreviousItem(), a);

    history.undo();
    EXPECT_EQ (order(), "abc");
}

TEST_F (Lists, ARefusedMoveLeavesTheItemWhereItWasAndRecordsNothing)
{
    OwnedList<Joker> jokers;

    // A plain Card is not a Joker, so the list of jokers refuses it.
    EXPECT_FALSE (add ("a")->moveToList (&jokers, 0, true, &history));
    EXPECT_EQ (order(), "a");
    EXPECT_FALSE (history.canUndo());
}

TEST_F (Lists, AMoveIsNotUndoneIntoAListThatIsGone)
{
    auto* card = add ("a");

    {
        OwnedList<Card> other;
        card->moveToList (&other, 0, false, nullptr);
        EXPECT_EQ (other.getHistory(), &history);
        // The recorded origin is the other list, which is destroyed at the end of this scope. The
        // undo below then has nowhere to return the card to and must leave it in place.
        card->moveToList (&list, 0, true, nullptr);
    }

    history.undo();
    EXPECT_EQ (order(), "a");
}

TEST (Suppliers, AComponentFindsThoseAboveItAndNeverItself)
{
    EditorStandIn outer, inner;
    juce::Component leaf;
    outer.addChildComponent (inner);
    inner.addChildComponent (leaf);

    EXPECT_EQ (VRNXHistory::findForComponent (&leaf), &inner.history);
    EXPECT_EQ (VRNXHistory::findForComponent (&inner), &outer.history);
    EXPECT_EQ (VRNXHistory::findForComponent (&outer), nullptr);
    EXPECT_EQ (&LockSource::findLockFor (&inner), &outer.getLock());
    EXPECT_EQ (&LockSource::findLockFor (&outer), &LockSource::findLockFor (nullptr));
}

TEST (Suppliers, AnEditTakesEffectWithOrWithoutAHistory)
{
    struct Increment : juce::UndoableAction
    {
        explicit Increment (int& target) : number (target) {}
        bool perform() override { return ++number > 0; }
        bool undo() override { return --number >= 0; }
        int& number;
    };

    int number = 0;
    EditorStandIn editor;
    juce::Component leaf;

    // Without a history the result is false, but the action is still performed: number becomes 1
    // here and 2 with the second call.
    EXPECT_FALSE (VRNXHistory::performFor (std::make_unique<Increment> (number), &leaf));

    editor.addChildComponent (leaf);
    VRNXHistory::beginTransactionFor ("count", &leaf);
    EXPECT_TRUE (VRNXHistory::performFor (std::make_unique<Increment> (number), &leaf));
    EXPECT_EQ (number, 2);
    EXPECT_EQ (editor.history.getUndoDescription(), "count");
}

} // namespace
} // namespace vrnx::test
