#include "items/views/AudioItemComp.h"
#include "support/Children.h"
#include "support/EditorStandIn.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Printing.h"
#include "support/ScriptedUser.h"
#include "support/TestItems.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

// Left edges in a row 200 wide. The buttons are 18 wide and the label takes the rest: 36 + 146 =
// 182, where the delete button begins, and 182 + 18 = 200.
constexpr int muteX = 0, soloX = 18, labelX = 36, deleteX = 182;

struct ItemRows : testing::Test
{
    ItemRows()
    {
        for (auto* item : list.getItems())
            addRow (*item);
    }

    juce::Component& addRow (AudioItem& item)
    {
        auto* row = rows.add (item.createEditor());
        row->setSize (200, 18);
        editor.addAndMakeVisible (row);
        return *row;
    }

    // Delivers messages after the click, so that callers can check the list and the lights of all
    // rows straight away.
    void clickIn (int row, int x)
    {
        click (childAt (*rows[row], x));
        deliverMessages();
    }

    // The cast is to a reference, so it throws if the component at x is no button, instead of
    // reporting an unlit one.
    bool isLit (int row, int x) const { return dynamic_cast<juce::Button&> (childAt (*rows[row], x)).getToggleState(); }

    EditorStandIn editor;
    TestItemList list { &editor.history, "abc" };
    // Declared after list and therefore destroyed before it, so the rows are gone before the items
    // that the list still holds.
    juce::OwnedArray<juce::Component> rows;
    ScriptedUser user;
};

TEST_F (ItemRows, MuteAndSoloActOnTheSelectionOnlyFromWithinIt)
{
    // A plain click selects a, and the shift click extends the selection to b. Item c stays
    // outside it.
    click (*rows[0]);
    click (*rows[1], {}, leftButton | juce::ModifierKeys::shiftModifier);

    clickIn (2, muteX);
    EXPECT_EQ (list.getActiveNames(), "a,b");
    // The mute button is lit while its item is not muted: b still sounds here, and its light goes
    // out once it is muted along with a.
    EXPECT_TRUE (isLit (1, muteX));

    clickIn (0, muteX);
    EXPECT_EQ (list.getActiveNames(), "");
    EXPECT_FALSE (isLit (1, muteX));

    // All three items are muted by now. Soloing b from within the selection solos a as well, and
    // solo wins over mute, so both become active.
    clickIn (1, soloX);
    EXPECT_EQ (list.getActiveNames(), "a,b");
    EXPECT_TRUE (isLit (0, soloX));
    EXPECT_FALSE (isLit (2, soloX));
}

TEST_F (ItemRows, APressDraggedOffAButtonSwitchesNothing)
{
    click (*rows[0]);
    click (*rows[1], {}, leftButton | juce::ModifierKeys::shiftModifier);

    for (const auto x : { muteX, soloX })
    {
        // The press starts inside the button, which is 18 wide, and is released at x = 60, outside
        // it.
        drag (childAt (*rows[0], x), { 5, 5 }, { 60, 5 });
        deliverMessages();
        EXPECT_EQ (list.getActiveNames(), "a,b,c");
    }

    // An ordinary click must still reach the whole selection after the abandoned presses.
    clickIn (0, soloX);
    EXPECT_EQ (list.getActiveNames(), "a,b");
}

TEST_F (ItemRows, DeletingCanBeUndone)
{
    EXPECT_EQ (childAt (*rows[1], labelX).getBounds(), juce::Rectangle<int> (labelX, 0, 146, 18));

    clickIn (1, deleteX);
    EXPECT_EQ (list.getNames(), "a,c");
    EXPECT_EQ (editor.history.getUndoDescription(), "remove");

    editor.history.undo();
    EXPECT_EQ (list.getNames(), "a,b,c");
}

TEST_F (ItemRows, ALockedItemHasNoMenuAndItsLightRowDoesNotDeleteIt)
{
    // A second view of item a, next to its row in the fixture. Being local, it is destroyed before
    // the list.
    AudioItemCompLight light (&list[0]);
    light.setSize (200, 18);
    editor.addAndMakeVisible (light);

    list[0].getLockSwitch().setOn (true);
    click (light, {}, rightButton);
    click (childAt (light, deleteX));
    // Item b is not locked, but a press with the right button that turns into a drag must not open
    // a menu either.
    drag (*rows[1], {}, { 5, 0 }, rightButton);
    EXPECT_EQ (user.numQuestions, 0);
    EXPECT_EQ (list.getNames(), "a,b,c");

    list[0].getLockSwitch().setOn (false);
    click (light, {}, rightButton);
    click (childAt (light, deleteX));
    EXPECT_EQ (user.getMenuTexts(), "remove, duplicate");
    EXPECT_EQ (list.getNames(), "b,c");
}

TEST_F (ItemRows, ALockedItemStaysWhicheverWayItIsDeleted)
{
    // The delete key, the delete button, the removal of the selection and a dropped preset are
    // tried in turn on the locked item b.
    list[1].getLockSwitch().setOn (true);
    list.getSelection().selectOnly (&list[1]);

    juce::ListBox box ({}, &list);
    box.setSize (200, 100);
    box.updateContent();
    box.selectRow (1);
    box.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey));
    clickIn (1, deleteX);
    list.removeSelectedItems (&editor.history, "remove");

    const auto preset = createItemPreset ("preset");
    auto& row = dynamic_cast<AudioItemComp&> (*rows[1]);
    const juce::DragAndDropTarget::SourceDetails details ("vrnxdndsource", &dragOf ({ preset.get() }), {});
    EXPECT_FALSE (row.isInterestedInDragSource (details));
    // Called directly although the row has just declined the drag, so the drop itself has to
    // respect the lock too.
    row.objectDropped (0, 0, dragOf ({ preset.get() }));

    EXPECT_EQ (list.getNames(), "a,b,c");
    EXPECT_FALSE (editor.history.canUndo());
}

TEST_F (ItemRows, ADroppedPresetReplacesTheItemInOneStep)
{
    const auto preset = createItemPreset ("preset");
    // Read from the file beforehand, to show below that the item made from the preset gets an id
    // of its own and does not reuse the stored one.
    const auto storedId = juce::Uuid (juce::XmlDocument::parse (preset->getFile())->getStringAttribute ("id"));
    auto& row = dynamic_cast<AudioItemComp&> (*rows[0]);

    // Neither a file that cannot be read nor one that the list makes no item of replaces anything, even with a blank.
    const auto unreadable = createItemPreset ("unreadable");
    unreadable->getFile().replaceWithText ("audioitem name='unreadable'");
    row.itemDropped ({ "vrnxdndsource", &dragOf ({ unreadable.get() }), {} });
    list.makesItems = false;
    row.itemDropped ({ "vrnxdndsource", &dragOf ({ preset.get() }), {} });
    list.makesItems = true;
    EXPECT_EQ (list.getNames(), "a,b,c");
    // Failed drops must not leave an empty transaction behind, as undo would then appear to do
    // nothing.
    EXPECT_FALSE (editor.history.canUndo());

    const juce::DragAndDropTarget::SourceDetails details ("vrnxdndsource", &dragOf ({ preset.get() }), {});

    ASSERT_TRUE (row.isInterestedInDragSource (details));
    row.itemDropped (details);
    EXPECT_EQ (list.getNames(), "b,c,preset");
    EXPECT_NE (list[2].getId(), storedId);
    EXPECT_EQ (editor.history.getUndoDescription(), "replace a");

    // One step removes the new item and brings a back, and nothing is left to undo after it.
    editor.history.undo();
    EXPECT_EQ (list.getNames(), "a,b,c");
    EXPECT_FALSE (editor.history.canUndo());

    editor.history.redo();
    EXPECT_EQ (list.getNames(), "b,c,preset");
}

TEST_F (ItemRows, AreHarmlessWithoutAnItemOrAList)
{
    // Belongs to no list and, being local, is destroyed before the fixture's rows, so its row also
    // has to outlive its item.
    TestItem ownedElsewhere;
    addRow (ownedElsewhere);
    // Deletes a, b and c without undo. Row 0 is now a view without an item, while row 3 shows an
    // item without a list.
    list.removeUnusedItems (nullptr);

    for (const auto row : { 0, 3 })
    {
        for (const auto x : { muteX, soloX, deleteX })
            clickIn (row, x);

        click (*rows[row], {}, rightButton);
        drag (*rows[row], {}, { 5, 0 });
        // Taking a snapshot makes the row paint itself, which must work without an item as well.
        rows[row]->createComponentSnapshot (rows[row]->getLocalBounds());
    }

    EXPECT_EQ (user.numQuestions, 0);
    EXPECT_FALSE (editor.history.canUndo());
}

TEST_F (ItemRows, AListBoxShowsSelectsAndDeletesThem)
{
    juce::ListBox box ({}, &list);
    box.setSize (200, 100);
    box.updateContent();
    EXPECT_NE (dynamic_cast<AudioItemComp*> (box.getComponentForRowNumber (2)), nullptr);

    // Selecting in the box has to reach the list's own selection, because that is what the delete
    // key removes.
    box.selectRow (1);
    EXPECT_TRUE (list[1].isSelected());

    box.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey));
    EXPECT_EQ (list.getNames(), "a,c");
}

} // namespace
} // namespace vrnx::test
