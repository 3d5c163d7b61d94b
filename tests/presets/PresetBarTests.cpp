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

namespace vrnx::test
{
namespace
{

struct PresetBar : testing::Test,
                   TestInstance
{
    PresetBar()
    {
        product.level.setValue (2.0);
        second = product.savePreset ("second");
        product.level.setValue (1.0);
        product.savePreset ("first");
        deliverMessages();
    }

    void clickSnapshot (int modifiers) { bar.mouseUp (mouseEvent (findButton (bar, "snapshot"), {}, modifiers)); }

    ScriptedUser user;
    juce::File second;
    std::unique_ptr<VRNXFrameGUI> editor = std::make_unique<VRNXFrameGUI> (frame);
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

TEST_F (PresetBar, TheArrowsTakeUpWhatAnotherInstanceHasSavedAtTheNextEditOrOnceTheMenuHasOpened)
{
    press (bar, "right");
    EXPECT_FALSE (findButton (bar, "right").isEnabled());

    TestInstance other;
    const auto third = other.product.savePreset ("third");
    product.tone.setValue (1.0, &history, "tone");
    deliverMessages();
    EXPECT_TRUE (findButton (bar, "right").isEnabled());

    third.deleteFile();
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

} // namespace
} // namespace vrnx::test
