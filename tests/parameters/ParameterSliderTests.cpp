/*
 * Drives a ToolbarSlider with simulated drags, clicks, wheel turns, typing and menu choices, and
 * checks what they leave in the parameter and the undo history. A test shows a slider, sends it
 * input and lets expectOneStep() undo the result. That undo restores the old value and empties the
 * undo list, so several gestures can follow one another in one test. A hook in the scripted user
 * deletes the slider while a menu is open.
 */
#include "core/ParameterGroup.h"
#include "modulation/views/ToolbarSlider.h"
#include "parameters/OnOffParameter.h"
#include "parameters/views/ParameterAnalyzer.h"
#include "parameters/views/ParameterPopup.h"
#include "support/EditorStandIn.h"
#include "support/Messages.h"
#include "support/ModulationRig.h"
#include "support/Mouse.h"
#include "support/Printing.h"
#include "support/ScriptedUser.h"
#include "ui/CompPopup.h"
#include "ui/HelpRenderer.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

constexpr int shift = juce::ModifierKeys::shiftModifier, ctrl = juce::ModifierKeys::ctrlModifier;

struct HelpfulEditor : EditorStandIn,
                       HelpRenderer,
                       ParameterGroup
{
    void showSourceHelp (HelpCompSource* source) override
    {
        help = source->createHelpComponent();
        addAndMakeVisible (*help);
    }

    bool isActive() const override { return true; }

    std::unique_ptr<juce::Component> help;
};

// Needs a label whose text editor is already open. The ASSERT returns from this function alone, so
// the calling test carries on after a failure. The text is set without a change notification,
// which leaves the return key to commit it.
void type (juce::Label& label, const juce::String& text)
{
    auto* textEditor = label.getCurrentTextEditor();
    ASSERT_NE (textEditor, nullptr);

    textEditor->setText (text, false);
    textEditor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    deliverMessages();
}

// The slider is declared last and so destroyed first, while the parameters and the editor it was
// given still exist.
struct SliderGestures : testing::Test
{
    // A second call destroys the previous slider and leaves references to it dangling. The width
    // of 100 makes one pixel one percent of the range, so a click at x = 80 means 0.8.
    ToolbarSlider& show (Parameter& parameter)
    {
        slider = std::make_unique<ToolbarSlider> (&parameter, juce::String(), false);
        slider->setSize (100, 18);
        editor.addAndMakeVisible (*slider);
        return *slider;
    }

    void openWindow()
    {
        editor.setSize (200, 100);
        editor.addToDesktop (0);
        editor.setVisible (true);
    }

    /** Takes the one step in the history back. */
    void expectOneStep (const juce::String& name, const Parameter& parameter, double valueBefore)
    {
        EXPECT_EQ (editor.history.getUndoDescriptions(), juce::StringArray (name));
        editor.history.undo();
        EXPECT_NEAR (parameter.getValue(), valueBefore, 1e-9);
    }

    ScriptedUser user;
    HelpfulEditor editor;
    SimpleParameter level { "level", 0.0, 1.0, 0.5 }, other { "other", 0.0, 1.0, 0.25 };
    std::unique_ptr<ToolbarSlider> slider;
};

TEST_F (SliderGestures, ADragMovesEveryParameterInOneStep)
{
    show (level).addParameter (&other);

    // Dragging up by 100 pixels adds 100/500 of the range, 0.2, and with shift 100/5000, 0.02. The
    // undo at the end of a pass restores both start values for the next.
    for (const auto& [keys, change] : { std::pair (0, 0.2), std::pair (shift, 0.02) })
    {
        drag (*slider, { 5, 5 }, { 5, -95 }, leftButton | keys);
        EXPECT_NEAR (level.getValue(), 0.5 + change, 1e-9);
        EXPECT_NEAR (other.getValue(), 0.25 + change, 1e-9);

        expectOneStep ("level", level, 0.5);
        EXPECT_NEAR (other.getValue(), 0.25, 1e-9);
    }
}

TEST_F (SliderGestures, ADragThatReturnsToItsStartChangesNothing)
{
    show (level).mouseDown (mouseEvent (*slider));
    slider->mouseDrag (mouseEvent (*slider, { 0, 30 }, leftButton, {}));
    slider->mouseDrag (mouseEvent (*slider));
    slider->mouseUp (mouseEvent (*slider));

    EXPECT_EQ (level.getValue(), 0.5);
    EXPECT_FALSE (editor.history.canUndo());
}

TEST_F (SliderGestures, CtrlResetsTheMainParameterAndUndoGoesBackToThePress)
{
    level.setValue (0.9);
    other.setValue (0.9);
    show (level).addParameter (&other);

    click (*slider, {}, leftButton | ctrl);
    EXPECT_EQ (level.getValue(), 0.5);
    EXPECT_EQ (other.getValue(), 0.9);
    // Undo must lead to 0.9, the value before the press, and not to the default of 0.5 that the
    // press set.
    expectOneStep ("level", level, 0.9);

    drag (*slider, {}, { 0, 40 }, leftButton | ctrl);
    expectOneStep ("level", level, 0.9);
}

TEST_F (SliderGestures, AClickTogglesASwitchOrSetsTheValueWhereAskedTo)
{
    OnOffParameter mono ("mono", false);
    click (show (mono));
    EXPECT_TRUE (mono.isOn());
    expectOneStep ("mono", mono, 0.0);

    show (level).setClickSetsValue (true);
    click (*slider, { 80, 5 });
    EXPECT_NEAR (level.getValue(), 0.8, 1e-9);
    expectOneStep ("level", level, 0.5);
}

TEST_F (SliderGestures, WheelNotchesFormOneStepUntilTheWheelRests)
{
    show (level);

    for (int i = 0; i < 3; ++i)
        turnWheel (*slider, 1.0f);

    // A notch is 1/100 of this range, so three give 0.53, and they must undo as one step.
    EXPECT_NEAR (level.getValue(), 0.5 + 3 * level.getStepFraction ({}, true), 1e-9);
    expectOneStep ("change \"level\"", level, 0.5);

    // Turns the wheel once, waits 700 ms and tells whether the history holds a second step. The
    // undo above emptied the list, so it takes at least two calls, with the rest between their
    // notches.
    const auto hasRested = [&]
    {
        turnWheel (*slider, -1.0f);
        // Shared with the timer's callback, which may still run after runUntil has given up and
        // this call has returned.
        const auto rested = std::make_shared<bool> (false);
        juce::Timer::callAfterDelay (700, [rested] { *rested = true; });
        runUntil ([&] { return *rested; });
        return editor.history.getUndoDescriptions().size() > 1;
    };

    EXPECT_TRUE (runUntil (hasRested));
}

TEST_F (SliderGestures, TypedTextSetsTheValueAndUntouchedTextDoesNotRoundIt)
{
    level.setValue (0.123456);
    openWindow();

    show (level).mouseDoubleClick (mouseEvent (*slider));
    type (*slider, slider->getText());
    EXPECT_EQ (level.getValue(), 0.123456);

    slider->mouseDoubleClick (mouseEvent (*slider));
    // A change message that arrives during typing must leave the text editor open, or type() would
    // find none.
    level.sendSynchronousChangeMessage();
    type (*slider, "7");
    EXPECT_EQ (level.getValue(), 1.0);
    EXPECT_EQ (slider->getText(), level.getValueText());
    expectOneStep ("level", level, 0.123456);
}

TEST_F (SliderGestures, OptionsAreChosenFromTheMenuAndNotSlid)
{
    for (const auto& [name, value] : { std::pair ("low", 0.0), std::pair ("mid", 0.5), std::pair ("high", 1.0) })
        level.addOption (std::make_unique<ParameterOption> (name, value));

    drag (show (level), {}, { 0, 50 });
    turnWheel (*slider, 1.0f);
    EXPECT_EQ (level.getValue(), 0.5);
    EXPECT_EQ (user.numQuestions, 0);

    user.menuChoice = "high";
    click (*slider);
    EXPECT_EQ (level.getValue(), 1.0);
    expectOneStep ("level", level, 0.5);

    // The slider is deleted while its menu is open. The choice is still "high", yet the value must
    // stay at 0.5.
    user.whileAsked = [&] { slider.reset(); };
    auto& doomed = *slider;
    doomed.mouseUp (mouseEvent (doomed));
    EXPECT_EQ (level.getValue(), 0.5);
}

TEST_F (SliderGestures, SourcesAreConnectedByADropOrFromTheMenu)
{
    ModulationRig rig (editor.history);
    auto& lfo = rig.sources.addSource ("lfo");
    auto& carried = *TromvekTreeItemDragAndDropComponent::getClearedInstance();
    level.attachTo (rig.info);

    EXPECT_FALSE (show (level).isInterestedInObject (carried));
    carried.addItem (&lfo);
    EXPECT_TRUE (slider->isInterestedInObject (carried));

    slider->objectDropped (0, 0, carried);
    EXPECT_TRUE (level.hasConnection (&lfo, 0));
    expectOneStep ("add modulation", level, 0.5);
    EXPECT_FALSE (level.hasConnection (&lfo, 0));

    // No choice is set yet, so this click just collects the menu's items; the second one picks the
    // last of them by its text.
    click (*slider, {}, rightButton);
    ASSERT_FALSE (user.menuItems.empty());
    user.menuChoice = user.menuItems.back().text;
    click (*slider, {}, rightButton);
    EXPECT_TRUE (level.hasConnection (&lfo, 0)) << user.getMenuTexts();
}

TEST_F (SliderGestures, FixedDisplayOnlyAndDeletedParametersCannotBeEdited)
{
    auto fixed = std::make_unique<SimpleParameter> ("fixed", 1.0, 1.0, 1.0);
    EXPECT_FALSE (show (*fixed).isEnabled());

    // The slider outlives its parameter here: gestures must open no menu, and the snapshot makes
    // it paint without one.
    fixed.reset();
    drag (*slider, {}, { 0, 20 });
    click (*slider, {}, rightButton);
    turnWheel (*slider, 1.0f);
    EXPECT_EQ (user.numQuestions, 0);
    slider->createComponentSnapshot (slider->getLocalBounds());

    level.setDisplayOnly (true);
    EXPECT_FALSE (show (level).hitTest (5, 5));
}

TEST_F (SliderGestures, TheBarRunsFromTheOriginToTheValue)
{
    level.drawsFromOrigin = true;
    level.setOrigin (0.5);
    level.setValue (0.1);

    const auto image = show (level).createComponentSnapshot ({ 100, 18 });
    // From the origin 0.5 to the value 0.1 the bar covers x = 10 to 50, so 12 and 30 must be
    // bluish, and 7 and 80 not.
    const auto isBar = [&] (int x)
    { return image.getPixelAt (x, 4).getBlue() > image.getPixelAt (x, 4).getRed() + 40; };

    EXPECT_FALSE (isBar (7));
    EXPECT_TRUE (isBar (12));
    EXPECT_TRUE (isBar (30));
    EXPECT_FALSE (isBar (80));
}

TEST_F (SliderGestures, AnIconSliderTakesTextInItsPopupWhichGoesWithIt)
{
    click (show (level));
    EXPECT_EQ (CompPopup::getInstanceWithoutCreating(), nullptr);

    slider->setIcon ("star");
    click (*slider);
    const juce::Component::SafePointer<juce::Component> popup (CompPopup::getInstance()->getContent());
    ASSERT_NE (popup, nullptr);

    // The double click on the outer slider opens the text editor of the one inside the popup,
    // where type() then finds it.
    slider->mouseDoubleClick (mouseEvent (*slider));
    ASSERT_NE (popup, nullptr);
    EXPECT_FALSE (CompPopup::getInstance()->isTimerRunning());

    auto& inner = dynamic_cast<ParameterSlider&> (*popup->getChildComponent (0));
    type (inner, "0.75");
    EXPECT_EQ (level.getValue(), 0.75);
    expectOneStep ("level", level, 0.5);

    // Deletes the outer slider from within the inner one's menu. The popup must go too, although
    // the inner slider's mouseUp is still running.
    user.whileAsked = [&] { slider.reset(); };
    inner.mouseUp (mouseEvent (inner, {}, rightButton));
    EXPECT_EQ (popup, nullptr);
}

TEST_F (SliderGestures, TheHelpHasASliderThatWorks)
{
    click (show (level));
    auto& analyzer = dynamic_cast<ParameterAnalyzer&> (*editor.help);

    // At height 18 the unit area ends at 108 + 202 = 310, where the slider starts. At height 40 it
    // moves below the first row and gets the remaining 22 pixels.
    for (const auto& [height, unitArea] : { std::pair (18, juce::Rectangle<int> (108, 0, 202, 18)),
                                            std::pair (40, juce::Rectangle<int> (40, 18, 360, 22)) })
    {
        analyzer.setSize (400, height);
        EXPECT_EQ (analyzer.getSlider()->getBounds(), juce::Rectangle<int> (310, 0, 90, 18));
        EXPECT_EQ (analyzer.getChildren().getLast()->getBounds(), unitArea);
    }

    EXPECT_EQ (dynamic_cast<IconButton&> (*analyzer.getChildComponent (0)).getIconName(), "start");

    drag (*analyzer.getSlider(), {}, { 0, -100 });
    EXPECT_NEAR (level.getValue(), 0.7, 1e-9);
}

} // namespace
} // namespace vrnx::test
