/*
 * Checks the parameter classes without any component: how values are clamped, announced and
 * recorded for undo, how they are written to XML and read back, how text and options become
 * values, and how DeZipper derives its coefficients. Most tests work on the fixture's time
 * parameter, change it through setValue or an XML read, and then look at the value, the history or
 * the calls that listeners received. The Smoother tests need no fixture and run the smoothing
 * recursion themselves.
 */
#include "core/VRNXHistory.h"
#include "parameters/DBParameter.h"
#include "parameters/DeZipper.h"
#include "parameters/OnOffParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/PercentageParameter.h"
#include "support/Messages.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

constexpr auto infinity = std::numeric_limits<double>::infinity();
constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();

juce::String textOf (const juce::XmlElement& element)
{
    return element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

// The history is declared after the parameter its steps change, so it is destroyed first. The
// fixture is built anew for each test, so time starts at 3.0, and many expectations of 3.0 below
// mean "unchanged".
struct Parameters : testing::Test
{
    SimpleParameter time { "time", 0.0, 10.0, 3.0 };
    VRNXHistory history;
};

TEST_F (Parameters, ValuesAreClampedAndWhatIsNotFiniteIsIgnored)
{
    // With clamping, 11 becomes 10 and minus infinity becomes 0. Without it 11 stays, but an
    // infinity is ignored and 3 remains, as it does for NaN in both modes.
    const struct
    {
        bool clamping;
        double given, expected;
    } cases[] = { { true, 11.0, 10.0 },  { true, -infinity, 0.0 }, { true, notANumber, 3.0 },
                  { false, 11.0, 11.0 }, { false, infinity, 3.0 }, { false, notANumber, 3.0 } };

    for (const auto& [clamping, given, expected] : cases)
    {
        time.setValue (3.0);
        time.setClamping (clamping);
        time.setValue (given);

        EXPECT_EQ (time.getValue(), expected) << given;
        EXPECT_EQ (time.getAudioValue(), (float) expected) << given;
    }
}

TEST_F (Parameters, AChangeReachesTheRecalculatorThenTheListenersAndNoChangeReachesNobody)
{
    struct Witness : ParamaterRecalculator,
                     Parameter::Listener
    {
        void recalculate (Parameter* changed) override { heard << "r" << changed->getValue(); }
        void parameterChanged (Parameter*) override { heard << "l"; }
        juce::String heard;
    } witness;

    time.setRecalculator (&witness);
    time.addListener (&witness);
    time.setIntegerOnly (true);
    ChangeCounter changes (time);

    time.setValue (3.0);
    EXPECT_EQ (changes.take(), 0);

    // Halves round to the even integer: 2.5 gives 2 and 3.5 gives 4. Listeners hear both changes,
    // while the asynchronous change messages merge into one.
    time.setValue (2.5);
    time.setValue (3.5);
    EXPECT_EQ (witness.heard, "r2lr4l");
    EXPECT_EQ (changes.take(), 1);
}

TEST_F (Parameters, AListenerThatLeavesDoesNotCostTheNextOneItsCall)
{
    struct Leaver : Parameter::Listener
    {
        void parameterChanged (Parameter* changed) override
        {
            ++numCalls;
            // Leaving during the call shortens the list being walked; a plain forward index would
            // then skip the second listener.
            changed->removeListener (this);
        }

        int numCalls = 0;
    } first, second;

    time.addListener (&first);
    time.addListener (&second);
    time.setValue (4.0);

    EXPECT_EQ (first.numCalls, 1);
    EXPECT_EQ (second.numCalls, 1);
}

TEST_F (Parameters, ANamedChangeIsAStepOfItsOwnAndAnUnnamedOneJoinsIt)
{
    time.setValue (5.0, &history, "time");
    // Without a name the change joins the open step, so one undo goes from 7.5 past 5.0 back to
    // 3.0.
    time.setValue (7.5, &history);
    EXPECT_EQ (history.getUndoDescription(), "change \"time\"");

    history.undo();
    EXPECT_DOUBLE_EQ (time.getValue(), 3.0);
    EXPECT_FALSE (history.canUndo());

    history.redo();
    EXPECT_DOUBLE_EQ (time.getValue(), 7.5);
}

TEST_F (Parameters, AChangeThatClampsToTheSameValueIsNotRecorded)
{
    time.setValue (10.0);
    time.setValue (12.0, &history, "time");

    EXPECT_FALSE (history.canUndo());
}

TEST_F (Parameters, AnEmptyRangeDividesByNothing)
{
    // With the minimum equal to the maximum, a normalised value would be 0/0. The plain value 4.0
    // comes back instead, and the step is zero.
    const SimpleParameter fixed ("fixed", 4.0, 4.0, 4.0);

    EXPECT_EQ (fixed.getNormalisedValue(), 4.0);
    EXPECT_EQ (fixed.getNormalisedDefault(), 4.0);
    EXPECT_EQ (fixed.getStepFraction ({}, true), 0.0);
}

TEST_F (Parameters, TheObjectFormIsNamedAfterTheParameter)
{
    juce::XmlElement parent ("p");
    time.writeToParent (parent, XmlFlags::hostState);

    EXPECT_EQ (textOf (parent), "<p><timeparameter type=\"parameter\" id=\"" + time.getId().toString()
                                    + "\" name=\"time\" value=\"3.0\"><modulations/></timeparameter></p>");

    time.readFromParent (*juce::parseXML ("<p><timeparameter value='6'/></p>"), XmlFlags::hostState, &history);
    EXPECT_EQ (time.getValue(), 6.0);
    EXPECT_EQ (time.getXmlTag(), "timeparameter");
    EXPECT_TRUE (history.canUndo());
}

TEST_F (Parameters, ALockedParameterFollowsTheHostsStateButNoPreset)
{
    // Both forms are present with different values, so reading 6 shows that the element named
    // after the parameter was used and not the list form's 7.
    const auto document = juce::parseXML ("<p><timeparameter value='6'/><parameter name='time' value='7'/></p>");
    time.setLocked (true);

    time.readFromParent (*document, XmlFlags::preset, nullptr);
    time.readFromXml (*document, XmlFlags::hostState, nullptr, {});
    EXPECT_EQ (time.getValue(), 3.0);

    time.readFromParent (*document, XmlFlags::hostState, nullptr);
    EXPECT_EQ (time.getValue(), 6.0);
}

TEST_F (Parameters, TheListFormIsFoundByName)
{
    // Names match regardless of case. An element is found at the top or as a child of Parameters,
    // there even under another tag, but not inside a p. An attribute named after the parameter
    // wins over value, a missing value reads as 0, and 20 is kept although the range ends at 10.
    const std::pair<const char*, double> cases[] = {
        { "<parameter name='TIME' value='5'/>", 5.0 },
        { "<p><parameter name='TIME' value='5'/></p>", 3.0 },
        { "<p><other name='time' value='5'/></p>", 3.0 },
        { "<Parameters><other name='time' value='5'/></Parameters>", 5.0 },
        { "<parameters time='5'/>", 3.0 },
        { "<parameter name='time' time='5' value='6'/>", 5.0 },
        { "<parameter name='time'/>", 0.0 },
        { "<parameter name='time' value='20'/>", 20.0 },
        { "<parameter name='time' value='inf'/>", 3.0 },
    };

    for (const auto& [document, expected] : cases)
    {
        time.setValue (3.0);
        time.readFromXml (*juce::parseXML (document), XmlFlags::hostState, nullptr, {});
        EXPECT_EQ (time.getValue(), expected) << document;
    }
}

TEST_F (Parameters, StoredDragStepsComeBack)
{
    time.readFromXml (*juce::parseXML ("<p><stepsize flags='1' value='40.0'/></p>"), 0, nullptr, {});
    // The stored 40 is the divisor of the range, kept per modifier; flags 1 is JUCE's shift
    // modifier.
    EXPECT_EQ (time.getStepFraction (juce::ModifierKeys::shiftModifier, false), 1.0 / 40.0);

    juce::XmlElement parent ("p");
    time.addToXml (parent, 0, {});
    EXPECT_EQ (textOf (*parent.getChildElement (1)), "<stepsize flags=\"1\" value=\"40.0\"/>");
}

TEST_F (Parameters, StepsFollowTheRangeAndAreFinerWithAModifier)
{
    const SimpleParameter narrow ("narrow", 0.0, 1.0, 0.0);
    const PercentageParameter percentage ("percentage", 0.0, 0.0, 1.0);

    // The second argument picks wheel notches over drag pixels. On a range of 1 a pixel moves
    // 1/500, ten times less with shift, and a notch 1/100. On a range of 10 a notch is a tenth,
    // which is 1.0.
    EXPECT_EQ (narrow.getStepFraction ({}, false), 1.0 / 500.0);
    EXPECT_EQ (narrow.getStepFraction (juce::ModifierKeys::shiftModifier, false), 1.0 / 5000.0);
    EXPECT_EQ (narrow.getStepFraction ({}, true), 1.0 / 100.0);
    EXPECT_EQ (time.getStepFraction ({}, true), 1.0 / 10.0);
    EXPECT_EQ (percentage.getStepFraction (juce::ModifierKeys::ctrlModifier, true), 1.0 / 100.0);
}

TEST_F (Parameters, EachTypeShowsAndReadsItsOwnText)
{
    const PercentageParameter percentage ("percentage", 0.125, 0.0, 1.0);
    EXPECT_EQ (percentage.getValueText(), "12.50%");
    EXPECT_EQ (percentage.getValueForText (&percentage, "50%"), 0.5);

    const DBParameter level ("level", -60.0, 12.0, -6.0);
    EXPECT_EQ (level.getValueText(), "-6.00db");
    EXPECT_FLOAT_EQ (level.getAudioValue(), 0.50118723f);

    OnOffParameter toggle ("toggle", false);
    EXPECT_EQ (toggle.getValueForText (&toggle, "ON"), 1.0);
    // 0.3 is stored as it is and shown as "on". Text that cannot be read gives back this 0.3,
    // neither 0 nor 1.
    toggle.setValue (0.3);
    EXPECT_EQ (toggle.getValueText(), "on");
    EXPECT_EQ (toggle.getValueForText (&toggle, "maybe"), 0.3);
}

TEST_F (Parameters, TypedTextThatIsNotWhollyANumberKeepsTheValue)
{
    SimpleParameter plain ("plain", -100.0, 100.0, 0.3);
    PercentageParameter percentage ("percentage", 0.3, 0.0, 1.0);
    DBParameter level ("level", -60.0, 12.0, 0.3);

    // All three readers fall back to the current 0.3, which none of these texts could mean. A
    // leading number is not enough: "250 ms" is not 250, nor is "0,5" zero. "1e999" is too large
    // for a double.
    for (const auto* text : { "0,5", "250 ms", "", " ", "abc", "-", ".", "1.2.3", "inf", "nan", "1e999", "0x10" })
        for (Parameter* parameter : std::initializer_list<Parameter*> { &plain, &percentage, &level })
            EXPECT_EQ (parameter->getTextReader()->getValueForText (parameter, text), 0.3)
                << parameter->getName() << " read " << juce::String (text).quoted();

    for (const auto& [text, value] : { std::pair { " 0.25 ", 0.25 }, { "-5", -5.0 }, { "1e-1", 0.1 }, { "+.5", 0.5 } })
    {
        EXPECT_EQ (plain.getValueForText (&plain, text), value) << text;
        EXPECT_EQ (level.getValueForText (&level, text), value) << text;
    }

    EXPECT_EQ (percentage.getValueForText (&percentage, "25 %"), 0.25);
    EXPECT_EQ (level.getValueForText (&level, "-6.00db"), -6.0);
    EXPECT_EQ (level.getValueForText (&level, "db"), 0.3);
}

TEST_F (Parameters, AChosenOptionSetsTheValueUnlessItsListenerStepsIn)
{
    struct Veto : ParameterOption::Listener
    {
        // Returning true tells the parameter that the choice has been dealt with, so "other" does
        // not set its 5.0 and the value text stays "long".
        bool optionChosen (Parameter*, ParameterOption*) override { return true; }
    } veto;

    time.addOption (std::make_unique<ParameterOption> ("short", 3.0));
    time.addOption (std::make_unique<ParameterOption> ("long", 9.0));
    time.addOption (std::make_unique<ParameterOption> ("other", 5.0, &veto, 7));

    ScriptedUser user;

    for (const auto* choice : { "long", "other" })
    {
        user.menuChoice = choice;
        time.showOptionsMenu();
        EXPECT_EQ (time.getValueText(), "long");
    }

    EXPECT_TRUE (user.findMenuItem ("long")->isTicked);
    EXPECT_FALSE (user.findMenuItem ("short")->isTicked);
}

TEST_F (Parameters, AListIsStoredBackwardsAndReadsItsOwnElement)
{
    ParameterList list;
    list.setName ("mine");
    list.addParameter (new SimpleParameter ("b", 0.0, 9.0, 2.0));
    list.insertParameter (0, new SimpleParameter ("a", 0.0, 9.0, 1.0), "first");

    juce::XmlElement parent ("p");
    list.writeToXml (parent, XmlFlags::hostState);
    EXPECT_EQ (textOf (*parent.getFirstChildElement()),
               "<parameters name=\"mine\"><parameter name=\"b\" value=\"2.0\"><modulations/></parameter>"
               "<parameter name=\"a\" value=\"1.0\"><modulations/></parameter></parameters>");

    // The foreign list comes first and also has an "a", so reading 1.0 and not 8 shows that the
    // list's name picks the element. The parent takes ownership of the released element.
    parent.prependChildElement (
        juce::parseXML ("<parameters name='theirs'><parameter name='a' value='8'/></parameters>").release());
    list.getParameter (0)->setValue (5.0);
    list.readFromXml (parent, XmlFlags::hostState, &history);
    EXPECT_EQ (list.getParameter (0)->getValue(), 1.0);

    history.undo();
    EXPECT_EQ (list.getParameter (0)->getValue(), 5.0);

    // Removes by the key given at insertion, not by the parameter's name, after which "b" moves to
    // index 0.
    list.removeParameter ("first", true);
    EXPECT_EQ (list.getNameFor (list.getParameter (0)), "b");
}

TEST (Smoother, ItsCoefficientsFollowSpeedAndRateButNotARateOfZero)
{
    DeZipper smoother;
    EXPECT_FALSE (smoother.isSmoothing());

    smoother.speed.setValue (0.5);
    // The coefficient c is the speed squared, times 44100 over the rate: 0.25 here and half of
    // that at 88200. A rate of zero is ignored, and a equals 1 - c.
    EXPECT_EQ (smoother.c, 0.25);

    smoother.setSampleRate (88200.0);
    smoother.setSampleRate (0.0);
    EXPECT_EQ (smoother.c, 0.125);
    EXPECT_EQ (smoother.a, 0.875);
}

TEST (Smoother, NeverOvershootsAtAnyRate)
{
    const struct
    {
        // Uncapped, the second row would give 2 and the third about 1.98 (0.36 * 5.5125), so both
        // end at 1. The last gives 0.25 * 2 = 0.5.
        double rate, speed, c;
    } cases[] = { { 44100.0, 1.0, 1.0 }, { 22050.0, 1.0, 1.0 }, { 8000.0, 0.6, 1.0 }, { 22050.0, 0.5, 0.5 } };

    for (const auto& [rate, speed, c] : cases)
    {
        DeZipper smoother;
        smoother.setSampleRate (rate);
        smoother.speed.setValue (speed);
        EXPECT_EQ (smoother.c, c) << rate << " " << speed;

        // A step from 0 to 1 rises to 1 and stays there.
        auto previous = 0.0;

        for (int i = 0; i < 10; ++i)
        {
            // With a = 1 - c and c at most 1, the result lies between the old value and the
            // target: 0, 0.5, 0.75 for the last row. A c of 2 would jump to 2 and then back to 0.
            smoother.value = smoother.a * smoother.value + smoother.c * 1.0;
            EXPECT_GE (smoother.value, previous);
            EXPECT_LE (smoother.value, 1.0);
            previous = smoother.value;
        }
    }
}

} // namespace
} // namespace vrnx::test
