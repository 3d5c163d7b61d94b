/*
 * Lets clients choose, lose and find again the items of a shared list, and checks that each change
 * can be undone as one step. A client refers to an item that the list owns, so the tests destroy
 * either side first and also undo steps whose client is gone. Menu choices come from a scripted
 * user, and passing a null history makes a change without an undo step.
 */
#include "items/AudioItemClient.h"
#include "support/Printing.h"
#include "support/ScriptedUser.h"
#include "support/TestItems.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

struct ItemClients : testing::Test
{
    juce::String getChosenName() const { return client.getItem() != nullptr ? client.getItem()->getName() : "-"; }

    // The list and the client are given pointers to the members before them, so this order
    // matters.
    VRNXHistory history;
    TestItemList list { &history, "abc" };
    AudioItemClient client { &list, nullptr, "osc" };
    ScriptedUser user;
};

TEST_F (ItemClients, UndoingADeletionGivesEveryClientItsItemBack)
{
    auto& item = list[0];
    AudioItemClient other (&list, nullptr, {});
    client.setItem (&item, nullptr);
    EXPECT_TRUE (client.isOnlyClient());

    other.setItem (&item, nullptr);
    // Choosing the item that is already set must not leave a step in the history.
    other.setItem (&item, &history);
    EXPECT_FALSE (history.canUndo());

    // The item is taken from both clients, and the single undo below has to give it back to both.
    item.removeToTrash (true, &history);
    EXPECT_EQ (client.getItem(), nullptr);
    EXPECT_FALSE (item.hasClients());

    history.undo();
    EXPECT_EQ (client.getItem(), &item);
    EXPECT_EQ (other.getItem(), &item);
}

TEST_F (ItemClients, EitherSideMayGoFirst)
{
    {
        AudioItemClient passing (&list, nullptr, {});
        passing.setItem (&list[0], &history);
    }

    EXPECT_FALSE (list[0].hasClients());
    // The client that made this step no longer exists, so undoing it must not reach for it.
    history.undo();

    // This hands out the first item, but does not count as using it: the clean-up that follows
    // removes it as well, and the next call finds nothing.
    EXPECT_EQ (client.ensureItem(), &list[0]);
    list.removeUnusedItems (nullptr);
    EXPECT_EQ (client.ensureItem(), nullptr);

    list.minimumItems = 2;
    // With a minimum set, the empty list is filled up to two items first.
    EXPECT_NE (client.ensureItem(), nullptr);
    EXPECT_EQ (list.getNumItems(), 2);
}

TEST_F (ItemClients, AStateFindsTheItemAgainAndAPresetBringsItsOwn)
{
    juce::XmlElement parent ("parent");
    client.setItem (&list[1], nullptr);
    client.writeToParent (parent, XmlFlags::hostState);
    client.setItem (nullptr, nullptr);

    // A host state finds the existing item by its id. The preset below adds its own copy as a
    // fourth item under a new id, although the original is still there.
    client.readFromParent (parent, XmlFlags::hostState, nullptr);
    EXPECT_EQ (client.getItem(), &list[1]);

    client.readFromParent (parent, XmlFlags::preset, &history);
    EXPECT_EQ (list.getNames(), "a,b,c,b");
    EXPECT_EQ (client.getItem(), &list[3]);
    EXPECT_NE (list[3].getId(), list[1].getId());

    // The element's name starts with the client's own, "osc". Without the stored item and with an
    // unknown id there is nothing to find, so the client ends up with no item.
    auto& stored = *parent.getChildByName ("oscaudioitemclient");
    stored.deleteAllChildElements();
    stored.setAttribute ("refid", juce::Uuid().toString());
    client.readFromParent (parent, XmlFlags::hostState, nullptr);
    EXPECT_EQ (client.getItem(), nullptr);
}

TEST_F (ItemClients, EachChoiceOfTheItemMenuIsOneTransaction)
{
    const struct
    {
        juce::String choice, chosen, names, transaction;
    } cases[] = { { "none", "-", "a,b,c", "change item" },
                  { "change/a", "a", "a,b,c", "change item" },
                  { "clone current", "b copy", "a,b,c,b copy", "duplicate item" },
                  { "clone/a", "a copy", "a,b,c,a copy", "clone item" },
                  { "clear unused items", "b", "a,b", "clear unused item" },
                  { "", "b", "a,b,c", "" } };

    client.setItem (&list[1], nullptr);
    // The lock protects the unused first item, so clearing removes only the third. The third is
    // hidden, so the menu must not offer it.
    list[0].getLockSwitch().setOn (true);
    list[2].setHiddenInMenus (true);

    for (const auto& [choice, chosen, names, transaction] : cases)
    {
        user.menuChoice = choice;
        client.showItemMenu (true, &history);
        EXPECT_EQ (getChosenName(), chosen);
        EXPECT_EQ (list.getNames(), names);
        EXPECT_EQ (history.getUndoDescription(), transaction);
        EXPECT_EQ (user.findMenuItem ("change/c"), nullptr);

        // One undo has to restore both the choice and the list. For the empty choice there is
        // nothing to undo, and nothing may have changed.
        history.undo();
        EXPECT_EQ (getChosenName() + " " + list.getNames(), "b a,b,c");
    }
}

TEST_F (ItemClients, TheChooserOffersEveryItemNoneAndANewOne)
{
    user.menuChoice = "c";
    client.showChooserMenu (&history);
    // The items come in reverse order, followed by the two fixed entries.
    EXPECT_EQ (user.getMenuTexts(), "c, b, a, none, new");
    EXPECT_EQ (client.getItem(), &list[2]);

    user.menuChoice = "new";
    client.showChooserMenu (&history);
    EXPECT_EQ (list.indexOf (client.getItem()), 3);

    user.menuChoice = "none";
    client.showChooserMenu (&history);
    EXPECT_EQ (client.getItem(), nullptr);

    client.setItem (&list[1], nullptr);
    // When the list refuses to make an item, the client loses the one it had.
    list.makesItems = false;
    user.menuChoice = "new";
    client.showChooserMenu (&history);
    EXPECT_EQ (client.getItem(), nullptr);

    auto doomed = std::make_unique<AudioItemClient> (&list, nullptr, "");
    user.menuChoice = "a";
    // The client is deleted while its menu is open, so the choice made there must come to nothing.
    user.whileAsked = [&] { doomed.reset(); };
    doomed->showChooserMenu (&history);
    EXPECT_FALSE (list[0].hasClients());
}

} // namespace
} // namespace vrnx::test
