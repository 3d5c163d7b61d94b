/*
 * Paints components, icons and free drawing into images, then judges single pixels, so no stored
 * reference pictures are needed. draw() and pictureOf() make an image, and findInk() and
 * areEqual() reduce it to a rectangle or a yes or no. The default look is state of the whole
 * process that lasts only while someone holds a reference. Tests that paint plain JUCE components
 * therefore keep a reference in a local for as long as they paint.
 */
#include "support/Messages.h"
#include "ui/look/IconButton.h"
#include "ui/look/SVGIcon.h"
#include "ui/look/VindleLook.h"

#include <gtest/gtest.h>

#include <thread>

namespace vrnx::test
{
namespace
{

bool isDefaultLook()
{
    return dynamic_cast<VindleLook*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr;
}

juce::Image pictureOf (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

// The image starts cleared, so pixels that the painter leaves alone have a brightness of 0 and do
// not count as ink.
juce::Image draw (int width, int height, const std::function<void (juce::Graphics&)>& painter)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    painter (g);
    return image;
}

/** The smallest rectangle around the pixels that are at least that bright. */
juce::Rectangle<int> findInk (const juce::Image& image, float brightness = 0.7f)
{
    // The union with an empty rectangle is the other rectangle, so the origin is not drawn in:
    // bright pixels at (3, 4) and (7, 4) give { 3, 4, 5, 1 }. Without any bright pixel the result
    // stays empty, which tests use as "nothing visible".
    juce::Rectangle<int> ink;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getBrightness() >= brightness)
                ink = ink.getUnion ({ x, y, 1, 1 });

    return ink;
}

// Walks the size of a only, so both pictures must be equally large for the answer to cover all of
// b.
bool areEqual (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

TEST (Look, IsTheDefaultFromItsFirstHolderToItsLast)
{
    // The second round takes the look again after its last reference has gone, so a new first
    // holder must make it the default once more.
    for (int round = 0; round < 2; ++round)
    {
        auto first = VindleLook::getInstance();
        auto second = VindleLook::getInstance();
        EXPECT_EQ (first, second);

        first = nullptr;
        EXPECT_TRUE (isDefaultLook());

        second = nullptr;
        EXPECT_FALSE (isDefaultLook());
    }
}

TEST (LookThreads, MayBeTakenWhileAnotherThreadReleasesTheLastReference)
{
    const auto takeAndRelease = []
    {
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ (VindleLook::getInstance()->getDefaultScrollbarWidth(), 18);
    };

    // Three threads take and drop references at once, so the count can fall to zero on one while
    // another asks for the look.
    std::thread one (takeAndRelease), other (takeAndRelease);
    takeAndRelease();
    one.join();
    other.join();

    VindleLook::Ptr look;
    std::thread ([&] { look = VindleLook::getInstance(); }).join();
    // A look taken on another thread may become the default only after messages have run here, so
    // the test waits for it.
    EXPECT_TRUE (runUntil (isDefaultLook));

    // No messages run between this release and the check, so the default must be gone by the time
    // the thread ends.
    std::thread ([&] { look = nullptr; }).join();
    EXPECT_FALSE (isDefaultLook());
}

TEST (Look, ABevelIsNoDeeperThanItsAreaAndDefaultsToTheUsualCorner)
{
    const auto bevel = [] (float depth, float corner)
    { return draw (40, 20, [=] (auto& g) { VindleLook::drawBevel (g, 0, 0, 40, 20, depth, corner); }); };

    // The area is 20 high, so a depth of 500 must draw exactly what 20 draws, in either direction.
    // A corner of -1 stands for the usual one, 5.
    EXPECT_TRUE (areEqual (bevel (500, 5), bevel (20, 5)));
    EXPECT_TRUE (areEqual (bevel (-500, 5), bevel (-20, 5)));
    EXPECT_TRUE (areEqual (bevel (10, -1), bevel (10, 5)));

    // A positive depth is lighter at the top than at the bottom, a negative one darker.
    EXPECT_GT (bevel (10, 5).getPixelAt (20, 2).getBrightness(), bevel (10, 5).getPixelAt (20, 17).getBrightness());
    EXPECT_LT (bevel (-10, 5).getPixelAt (20, 0).getBrightness(), bevel (-10, 5).getPixelAt (20, 19).getBrightness());
}

TEST (Look, TextFitsItsBoxAndRunsAlongIt)
{
    EXPECT_FLOAT_EQ (VindleLook::getTextFont (10).getHeight(), 8);
    EXPECT_FLOAT_EQ (VindleLook::getTextFont (20).getHeight(), 12);

    // The second box has the sides of the first swapped. Text more than 40 long cannot lie across
    // a side of 18, so there it has to run vertically.
    for (const juce::Rectangle<float> box : { juce::Rectangle<float> (30, 50, 100, 18), { 50, 30, 18, 100 } })
    {
        const auto ink = findInk (
            draw (200, 200,
                  [=] (auto& g) { VindleLook::drawTextInBox (g, "some words", box, juce::Justification::centred); }));

        EXPECT_TRUE (box.contains (ink.toFloat()));
        EXPECT_GT (box.getWidth() > box.getHeight() ? ink.getWidth() : ink.getHeight(), 40);
    }
}

TEST (Look, TypedTextIsLightAndATransparentLabelStaysHidden)
{
    const auto look = VindleLook::getInstance();

    juce::TextEditor editor;
    editor.setSize (100, 22);
    editor.setText ("some words");
    EXPECT_GT (findInk (pictureOf (editor)).getWidth(), 40);

    juce::Label label ({}, "some words");
    label.setSize (100, 22);
    EXPECT_GT (findInk (pictureOf (label)).getWidth(), 40);

    // Only the colour changes here, so a look that forced light text on labels would fail.
    label.setColour (juce::Label::textColourId, juce::Colours::transparentBlack);
    EXPECT_TRUE (findInk (pictureOf (label)).isEmpty());
}

TEST (Look, ARotarySliderReddensWithItsDistanceFromRest)
{
    const auto look = VindleLook::getInstance();

    juce::Slider slider (juce::Slider::Rotary, juce::Slider::NoTextBox);
    slider.setSize (40, 40);
    slider.setRange (0, 10);
    slider.setDoubleClickReturnValue (true, 2);

    // Rest is at 2. The value 5 is 3 away and gives 0.5, the value 0.5 is 1.5 away and gives 0.25,
    // and 8 and 10 are 6 and 8 away and both give the full 1.
    for (const auto& [value, alpha] :
         { std::pair (2.0, 0.0), { 5.0, 0.5 }, { 0.5, 0.25 }, { 8.0, 1.0 }, { 10.0, 1.0 } })
    {
        slider.setValue (value, juce::dontSendNotification);
        EXPECT_NEAR (pictureOf (slider).getPixelAt (20, 20).getFloatAlpha(), alpha, 0.01) << value;
    }
}

TEST (Icons, EveryIconThatTheProgramAsksForIsDrawnAndUnlikeTheOthers)
{
    const auto names = juce::StringArray::fromTokens (
        "gear logo power checked semiChecked user save left right load snapshot delete solo star start lock x clock "
        "volume pan dry eqFreq eqGain q ratio stereo c_all c_left c_right c_mid c_side pk ls hs bp lp hp nt pk-freq "
        "ls-freq hs-freq bp-freq lp-freq hp-freq nt-freq pk-gain ls-gain hs-gain empty jack loop bottom top",
        false);
    // insert() reports false for an outline that is already there, so two names that share a
    // picture fail at the later one.
    std::set<juce::String> outlines;

    for (const auto& name : names)
    {
        IconButton button (name);
        button.setSize (sizes::unit, sizes::unit);

        EXPECT_FALSE (findInk (pictureOf (button)).isEmpty()) << name;
        EXPECT_TRUE (outlines.insert (SVGIcon::getInstance()->getIconPath (name).toString()).second) << name;
    }
}

TEST (Icons, AnUnknownNameDrawsNothingAndAnEmptyOneGivesNoDrawable)
{
    auto& icons = *SVGIcon::getInstance();

    // An unknown name still gives a drawable, though an empty one, while an empty name gives null,
    // which callers have to expect.
    EXPECT_TRUE (icons.createIconDrawable ("no such icon", false)->getDrawableBounds().isEmpty());
    EXPECT_EQ (icons.createIconDrawable ({}, false), nullptr);
    EXPECT_NEAR (icons.createIconDrawable ("star", false)->getDrawableBounds().getWidth(), 18, 0.01);
}

TEST (Icons, AButtonShowsItsStateWithoutReportingAClick)
{
    IconButton button ("x");
    button.setSize (40, 40);
    button.onClick = [] { ADD_FAILURE(); };
    button.setIconName ("star");

    EXPECT_EQ (pictureOf (button).getPixelAt (20, 20), colours::textLight);

    button.setToggleStateAndNotify (true);
    // Delivering the messages gives a click that was posted for later the chance to reach onClick
    // and fail the test.
    deliverMessages();
    EXPECT_EQ (pictureOf (button).getPixelAt (20, 20), colours::accentBlue);

    button.setEnabledLook (false);
    EXPECT_FALSE (button.isEnabled());
    EXPECT_NEAR (button.getAlpha(), 0.3, 0.01);
}

} // namespace
} // namespace vrnx::test
