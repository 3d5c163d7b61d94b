/*
 * Operates the preset bar inside a real editor through its buttons, menus, file chooser and drops,
 * and checks the product's values, the current preset and the undo history. The tests start with
 * "first" loaded and "second" next in the list. Hooks in the product and the scripted user run
 * code in the middle of an action, to probe the audio lock, close the editor or restore a state
 * from another thread. Much of the bar's display is refreshed by messages, so deliverMessages()
 * has to run before it is checked.
 */
#include "core/SimpleTaggedItem.h"
#include "frame/views/VRNXFrameGUI.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "presets/views/PresetListGUI.h"
#include "support/Buttons.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Scratch.h"
#include "support/ScriptedUser.h"
#include "support/TestProduct.h"

#include <thread>

namespace vrnx::test
{
namespace
{

struct PresetBar : testing::Test,
                   TestInstance
{
    // Saving "second" before "first" leaves "first" current with level 1.0, while the other file
    // holds 2.0. The messages this causes are delivered before the test begins.
    PresetBar()
    {
        product.level.setValue (2.0);
        second = product.savePreset ("second");
        product.level.setValue (1.0);
        product.savePreset ("first");
        deliverMessages();
    }

    // The event goes to the bar with the snapshot button as its origin. The left button takes a
    // snapshot, the right one opens the menu to recall one, and right with alt deletes the one
    // chosen.
    void clickSnapshot (int modifiers) { bar.mouseUp (mouseEvent (findButton (bar, "snapshot"), {}, modifiers)); }

    void recall (const juce::String& snapshotTime)
    {
        user.menuChoice = snapshotTime;
        clickSnapshot (rightButton);
    }

    void editAndShow()
    {
        product.tone.setValue (product.tone.getValue() + 0.1, &history, "tone");
        deliverMessages();
    }

    ScriptedUser user;
    juce::File second;
    std::unique_ptr<VRNXFrameGUI> editor = std::make_unique<VRNXFrameGUI> (frame);
    // Refers into the editor, so it dangles once a test closes the editor.
    PresetListGUI& bar = *findInside<PresetListGUI> (*editor);
};

TEST_F (PresetBar, EveryWayOfLoadingIsOneNamedStep)
{
    user.fileChoice = second;
    user.menuChoice = "user/second";

    const auto drop = [this]
    {
        SimpleTaggedItem item (second, "TESTER", "second");
        auto& dragged = *TromvekTreeItemDragAndDropComponent::getClearedInstance();
        EXPECT_FALSE (bar.isInterestedInObject (dragged));

        dragged.addItem (&item);
        EXPECT_TRUE (bar.isInterestedInObject (dragged));
        bar.objectDropped (0, 0, dragged);
    };

    const std::pair<std::function<void()>, const char*> ways[] {
        { [this] { press (bar, "right"); }, "change preset" },
        { [this] { press (bar, "load"); }, "change preset" },
        { [this] { press (bar, "first"); }, "change preset" },
        { drop, "load preset" },
    };

    for (const auto& [load, stepName] : ways)
    {
        load();
        EXPECT_EQ (product.level.getValue(), 2.0);
        EXPECT_EQ (history.getUndoDescription(), stepName);

        history.undo();
        EXPECT_EQ (product.level.getValue(), 1.0);
        // Makes sure the next way starts from the first preset; the third one needs the button
        // labelled "first".
        press (bar, "left");
    }
}

TEST_F (PresetBar, ItShowsWhereTheListEndsAndWhetherThePresetWasEdited)
{
    EXPECT_FALSE (findButton (bar, "left").isEnabled());

    press (bar, "right");
    EXPECT_FALSE (findButton (bar, "right").isEnabled());

    product.tone.setValue (1.0, &history, "tone");
    deliverMessages();
    EXPECT_NEAR (findButton (bar, "second").getAlpha(), 0.5f, 0.01f);

    press (*editor, "undo");
    EXPECT_EQ (findButton (bar, "second").getAlpha(), 1.0f);
}

TEST_F (PresetBar, ItComparesWithThePresetAsItWasLoadedAndReadsNoFileUnderTheAudioLock)
{
    std::atomic<int> numComparedWithTheLockFree { 0 };

    const auto checkLock = [&]
    {
        // The lock is re-entrant, so the calling thread could enter it even while holding it; an
        // attempt from another thread shows whether it is free. Joining at once keeps the captured
        // references valid.
        std::thread (
            [&]
            {
                if (frame.getCallbackLock().tryEnter())
                {
                    ++numComparedWithTheLockFree;
                    frame.getCallbackLock().exit();
                }
            })
            .join();
    };

    press (bar, "right");
    TestInstance other;
    other.product.level.setValue (8.0);
    // Overwrites the file with level 8 after this instance has loaded it with 2. Undo must still
    // clear the edited look, which it can only do if the comparison uses the copy from loading.
    other.product.savePreset ("second");

    product.whileMaking = checkLock;
    product.tone.setValue (1.0, &history, "tone");
    deliverMessages();
    EXPECT_NEAR (findButton (bar, "second").getAlpha(), 0.5f, 0.01f);

    press (*editor, "undo");
    EXPECT_EQ (findButton (bar, "second").getAlpha(), 1.0f);

    // A restored state names its file, which is read as it is now.
    const auto state = saveState (frame);
    // The hook is used up when it runs and has to be set again; the two runs make up the final
    // count of 2.
    product.whileMaking = checkLock;
    restoreState (frame, state);
    deliverMessages();
    EXPECT_NEAR (findButton (bar, "second").getAlpha(), 0.5f, 0.01f);
    EXPECT_EQ (numComparedWithTheLockFree, 2);
}

TEST_F (PresetBar, TheArrowsTakeUpWhatAnotherInstanceHasSavedAtTheNextEditOrOnceTheMenuHasOpened)
{
    press (bar, "right");
    EXPECT_FALSE (findButton (bar, "right").isEnabled());

    TestInstance other;
    const auto third = other.product.savePreset ("third");
    // The edit makes the bar notice the new file, so "third" now follows "second" and the right
    // arrow is enabled.
    product.tone.setValue (1.0, &history, "tone");
    deliverMessages();
    EXPECT_TRUE (findButton (bar, "right").isEnabled());

    third.deleteFile();
    // No choice is set, so opening the menu renews the list while "second" stays current.
    press (bar, "second");
    EXPECT_EQ (user.getMenuTexts(), "factory, user, user/first, user/second");
    EXPECT_FALSE (findButton (bar, "right").isEnabled());

    other.product.savePreset ("third");
    press (bar, "second");
    EXPECT_EQ (user.getMenuTexts(), "factory, user, user/first, user/second, user/third");
    EXPECT_TRUE (findButton (bar, "right").isEnabled());
}

TEST_F (PresetBar, OpeningRecordsNothingForAForeignFileOrAClosedEditor)
{
    user.fileChoice = Scratch::file ("foreign.xml");
    user.fileChoice.replaceWithText ("<other/>");
    press (bar, "load");

    user.fileChoice = second;
    // Closes the editor while the chooser is open. The bar is gone when press returns, so the
    // checks below use the history and the presets.
    user.whileAsked = [this] { editor.reset(); };
    press (bar, "load");

    EXPECT_FALSE (history.canUndo());
    EXPECT_EQ (presets.getCurrentPresetName(), "first");
}

TEST_F (PresetBar, SnapshotsAreTakenRecalledAndDeleted)
{
    clickSnapshot (leftButton);
    product.level.setValue (7.0);
    clickSnapshot (leftButton);
    // Snapshots taken in quick succession may carry the same time, so they get distinct ones.
    // Index 0 is the first taken, with level 1.0.
    presets.getSnapshots()[0]->setAttribute (Preset::timeAttribute, "older");
    presets.getSnapshots()[1]->setAttribute (Preset::timeAttribute, "newer");

    user.menuChoice = "older";
    clickSnapshot (rightButton);
    EXPECT_EQ (user.getMenuTexts(), "newer, older");
    EXPECT_TRUE (user.findMenuItem ("older")->isTicked);
    EXPECT_FALSE (user.findMenuItem ("newer")->isTicked);
    EXPECT_EQ (product.level.getValue(), 1.0);
    EXPECT_EQ (history.getUndoDescription(), "load snapshot");

    clickSnapshot (rightButton | juce::ModifierKeys::altModifier);
    ASSERT_EQ (presets.getSnapshots().size(), 1);
    EXPECT_EQ (presets.getSnapshots()[0]->getStringAttribute (Preset::timeAttribute), "newer");
}

TEST_F (PresetBar, AHostsRestoreWaitsForWhateverTheBarIsInTheMiddleOf)
{
    // The note marks the saved state, which also names "first" as the current preset. The loop
    // clears the note, so seeing it again proves that the restore got through.
    product.note = "restored";
    const auto restored = saveState (frame);

    // The restore's thread gives up on the message thread, which is busy until the restore's call has returned.
    const auto restoreMeanwhile = [&] { std::thread ([&] { restoreState (frame, restored); }).join(); };

    const auto choose = [this] (const juce::String& choice, const juce::String& button)
    {
        return [this, choice, button]
        {
            user.menuChoice = choice;
            press (bar, button);
        };
    };

    const auto drop = [this]
    {
        SimpleTaggedItem item (second, "TESTER", "second");
        auto& dragged = *TromvekTreeItemDragAndDropComponent::getClearedInstance();
        dragged.addItem (&item);
        bar.objectDropped (0, 0, dragged);
    };

    clickSnapshot (leftButton);
    const auto snapshotTime = presets.getSnapshots()[0]->getStringAttribute (Preset::timeAttribute);
    user.fileChoice = second;

    // Each but the first starts from the second preset, which the restore then replaces with the first.
    const struct
    {
        const char* action;
        std::function<void()>& interruption;
        std::function<void()> act;
    } cases[] {
        { "right", product.whileLoading, [this] { press (bar, "right"); } },
        { "left", product.whileLoading, [this] { press (bar, "left"); } },
        { "refreshing", product.whileMaking, [this] { editAndShow(); } },
        { "filling the menu", product.whileMaking,
          [&]
          {
              // A recalled snapshot leaves the comparison to be made again, and the click comes before the bar's
              // own refresh.
              recall (snapshotTime);
              // Without a choice the menu is filled but nothing is picked. triggerClick merely
              // posts the click, which deliverMessages then carries out.
              user.menuChoice.clear();
              findButton (bar, "second").triggerClick();
              deliverMessages();
          } },
        { "choosing from the menu", product.whileLoading, choose ("user/first", "second") },
        { "load", product.whileLoading, [this] { press (bar, "load"); } },
        { "drop", product.whileLoading, drop },
        { "save", product.whileMaking, [this] { press (bar, "save"); } },
        { "taking a snapshot", product.whileMaking, [this] { clickSnapshot (leftButton); } },
        { "recalling a snapshot", product.whileLoading, [&] { recall (snapshotTime); } },
    };

    for (const auto& [action, interruption, act] : cases)
    {
        // The bindings refer to the array's elements, so comparing addresses recognises the first
        // case. That one must start from "first", as there is no preset to the right of "second".
        if (&act != &cases[0].act)
            press (bar, "right");

        deliverMessages();
        product.note.clear();
        interruption = restoreMeanwhile;
        act();
        // A hook that has run is empty, which proves that the restore came during the action and
        // not after it.
        EXPECT_TRUE (interruption == nullptr) << action;

        // Lets the waiting restore take effect after the action, whose own preset and undo step
        // must then be gone.
        deliverMessages();
        EXPECT_EQ (product.note, "restored") << action;
        EXPECT_EQ (presets.getCurrentPresetName(), "first") << action;
        EXPECT_FALSE (history.canUndo()) << action;
    }
}

// A host's save that cannot have the message thread in time goes ahead under the audio lock alone, while the bar may
// replace the current preset there. The save read the file before the step, and the name after it.
TEST_F (PresetBar, AHostsSaveThatGoesAheadGivesTheFileAndTheNameOfOnePreset)
{
    std::atomic<bool> isStepAsked { false }, isStepTaken { false }, isSaved { false };
    // Runs on the saving thread in the middle of the save and holds it there until the test's
    // thread has changed the preset. isStepTaken is set after loadNextPreset has returned, so the
    // change is complete by then.
    product.whileMaking = [&]
    {
        isStepAsked = true;

        while (! isStepTaken)
            std::this_thread::yield();
    };

    juce::MemoryBlock state;
    std::thread saving (
        [&]
        {
            state = saveState (frame);
            isSaved = true;
        });

    // This thread runs no loop meanwhile, so that the save gives up on it, and steps once in the middle of the save.
    while (! isSaved)
    {
        if (isStepAsked && ! isStepTaken)
        {
            presets.loadNextPreset (nullptr);
            isStepTaken = true;
        }

        std::this_thread::yield();
    }

    saving.join();
    ASSERT_TRUE (isStepTaken);
    // Restoring shows which preset the state describes: the name and the file must both belong to
    // "second", not the new name with the old file.
    restoreState (frame, state);
    EXPECT_EQ (presets.getCurrentPresetName(), "second");
    EXPECT_EQ (presets.getCurrentFile().getFullPathName(), second.getFullPathName());
}

} // namespace
} // namespace vrnx::test
