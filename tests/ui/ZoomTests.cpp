/*
 * Drives the zooming view with made-up mouse events and direct calls, and compares the content's
 * bounds with pixels worked out by hand. The content is as wide as the view times the zoom, and
 * its x runs from 0 down to the view's width less its own. The navigator shows the same state in
 * reverse: its rectangle is the visible share of the content, so a move there counts multiplied by
 * the zoom.
 */
#include "support/Messages.h"
#include "support/Mouse.h"
#include "ui/look/VindleLook.h"
#include "ui/zoom/ZoomerViewPort.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

using Area = juce::Rectangle<int>;

/** A view of 800 by 100 under a navigator, with a limit of 8. */
struct Zoom : testing::Test
{
    Zoom()
    {
        zoomed.setMaxZoomX (8);
        zoomed.setMaxZoomY (1);
        // The navigator takes 18 of the 118, which leaves a view 100 high.
        port.setSize (800, 118);
        // The port must not own zoomed, which is a member here.
        port.setZoomed (&zoomed, false);
    }

    Zoomer& zoomer() { return *content.findParentComponentOfClass<Zoomer>(); }
    juce::Component& navigator() { return *port.getChildComponent (1); }

    // Delivers messages first, so that a rectangle that follows the content late is up to date
    // when a test reads it.
    juce::Component& rectangle()
    {
        deliverMessages();
        return *navigator().getChildComponent (0);
    }

    // Takes a place in the view and turns it into one in the content: with the content at -400,
    // 600 in the view is 1000 in the content.
    void wheelAt (int xInView, float delta, int modifiers = 0)
    {
        zoomed.mouseWheelMove (mouseEvent (content, { xInView - content.getX(), 50 }, modifiers),
                               { 0, delta, false, false, false });
    }

    // Leaves the button down, so the caller has to send the mouseUp() that ends the drag.
    void dragContent (int distance, int modifiers)
    {
        zoomed.mouseDown (mouseEvent (content, { 10, 10 }, modifiers));
        zoomed.mouseDrag (mouseEvent (content, { 10 + distance, 30 }, modifiers, { 10, 10 }));
    }

    // Both places are relative to the rectangle's edge component, so a start at 1 grabs the left
    // edge.
    void dragEdge (int from, int to)
    {
        auto& edges = *rectangle().getChildComponent (0);
        drag (edges, { from, 9 }, { to, 9 });
    }

    // Members die in reverse order: the port goes before the zoomed that it shows, that before its
    // content, and the look last of all.
    VindleLook::Ptr look = VindleLook::getInstance();
    juce::Component content;
    Zoomed zoomed { content, true };
    ZoomerViewPort port;
};

TEST_F (Zoom, TheWheelKeepsThePointUnderThePointerAndStopsAtTheLimits)
{
    for (int notch = 0; notch < 12; ++notch)
    {
        // The share of the content that lies under the pointer must be back at 600 after the
        // notch, give or take a pixel for rounding.
        const auto before = (600.0 - content.getX()) / content.getWidth();
        wheelAt (600, 0.25f);
        EXPECT_NEAR (content.getX() + before * content.getWidth(), 600, 1);
    }

    EXPECT_EQ (content.getWidth(), 6400);

    const auto zoomedIn = content.getBounds();
    wheelAt (600, 0.25f, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (content.getBounds(), zoomedIn);

    // One large turn back from 8 must stop at 1, with the content filling the view exactly.
    wheelAt (100, -3.0f);
    EXPECT_EQ (content.getBounds(), Area (800, 100));
}

TEST_F (Zoom, OnlyTheMiddleButtonDragsAndTheContentKeepsCoveringTheView)
{
    zoomed.zoomBy (2, 1, 0, 0, true);

    // Each drag starts where the last one ended. The content is 1600 wide in a view of 800, so x
    // stays between -800 and 0 however far the pointer goes.
    const std::tuple<int, int, int> drags[] = {
        { leftButton, -100, 0 }, { middleButton, -100, -100 }, { middleButton, -5000, -800 }, { middleButton, 5000, 0 }
    };

    for (const auto& [button, distance, expectedX] : drags)
    {
        dragContent (distance, button);
        zoomed.mouseUp (mouseEvent (content, {}, button));
        EXPECT_EQ (content.getBounds(), Area (expectedX, 0, 1600, 100));
    }

    // With ctrl the middle button draws a frame instead of moving the content. From (10, 10) to
    // (5, 30) it goes leftwards, yet its bounds must come out with a positive size.
    dragContent (-5, middleButton | juce::ModifierKeys::ctrlModifier);
    ASSERT_EQ (content.getNumChildComponents(), 1);
    EXPECT_EQ (content.getChildComponent (0)->getBounds(), Area (5, 10, 5, 20));

    zoomed.mouseUp (mouseEvent (content));
    EXPECT_EQ (content.getNumChildComponents(), 0);
}

TEST_F (Zoom, TheNavigatorScrollsZoomsAndResets)
{
    zoomed.zoomBy (4, 1, 0, 0, true);
    EXPECT_EQ (rectangle().getBounds(), Area (0, 0, 200, 18));

    // At a zoom of 4, 100 pixels in the navigator move the content by 400.
    drag (rectangle(), { 50, 9 }, { 150, 9 });
    EXPECT_EQ (content.getBounds(), Area (-400, 0, 3200, 100));

    // The click centres the rectangle of 200 on 500, so it starts at 400 and the content at -400 *
    // 4.
    click (navigator(), { 500, 9 });
    EXPECT_EQ (rectangle().getBounds(), Area (400, 0, 200, 18));
    EXPECT_EQ (content.getX(), -1600);

    // The left edge goes from 400 to 200 while the right one stays at 600. A rectangle of 400
    // means a zoom of 2, so the content starts at -200 * 2.
    dragEdge (1, -199);
    EXPECT_EQ (content.getBounds(), Area (-400, 0, 1600, 100));

    // The edge would pass the right one at 600, but the limit of 8 allows no rectangle narrower
    // than 800 / 8, so it stops at 500.
    dragEdge (1, 700);
    EXPECT_EQ (rectangle().getBounds(), Area (500, 0, 100, 18));
    EXPECT_EQ (content.getWidth(), 6400);

    drag (rectangle(), { 20, 9 }, { 70, 9 }, rightButton);
    EXPECT_EQ (content.getWidth(), 3200);

    rectangle().mouseDoubleClick (mouseEvent (rectangle()));
    EXPECT_EQ (content.getBounds(), Area (800, 100));
    EXPECT_EQ (rectangle().getBounds(), Area (800, 18));
}

TEST_F (Zoom, HugeContentCanBeScrolledToItsLastPixelByARectangleThatCanBeGrabbed)
{
    for (const auto pixels : { 5 * 600 * 44100.0, 5 * 600 * 192000.0, 1.0e12 })
    {
        // The limit is a factor, so dividing by the view's 800 makes the content as wide as the
        // wanted number of pixels, until largestContentSize caps it.
        zoomed.setMaxZoomX (pixels / 800);
        zoomed.resetZoom();

        for (int notch = 0; notch < 100; ++notch)
            wheelAt (400, 0.2f);

        const auto width = (int) juce::jmin (pixels, (double) Zoomed::largestContentSize);
        ASSERT_EQ (content.getWidth(), width);
        // In scale the rectangle would be far below a pixel wide. Its middle must belong to the
        // rectangle itself and not to its edges, or a drag would resize instead of scroll.
        EXPECT_EQ (rectangle().getComponentAt (9, 9), &rectangle());

        drag (rectangle(), { 9, 9 }, { 900, 9 });
        EXPECT_EQ (content.getBounds(), Area (800 - width, 0, width, 100));
        EXPECT_EQ (rectangle().getBounds(), Area (782, 0, 18, 18));

        // Near 576 million, neighbouring floats are 64 apart, so an offset kept as a float could
        // not follow these steps of one pixel.
        for (int step = 1; step < 50; ++step)
        {
            zoomed.moveContentTo (content.getPosition().translated (1, 0));
            ASSERT_EQ (content.getRight(), 800 + step);
        }
    }
}

TEST_F (Zoom, HugeContentIsPaintedInPlaceOnAScaledDisplay)
{
    struct Dot : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::red); }
    } dot;

    zoomed.setMaxZoomX (720000);
    zoomed.zoomBy (720000, 1, 0, 0, false);
    zoomed.moveContentTo ({ -570000023, 0 });
    content.addAndMakeVisible (dot);
    // In the view the dot lies at 300 to 304, which is 600 to 608 in a picture of twice the size,
    // so 604 falls in its middle.
    dot.setBounds (570000023 + 300, 0, 4, 100);

    const auto picture = port.createComponentSnapshot (port.getLocalBounds(), true, 2.0f);
    EXPECT_EQ (picture.getPixelAt (604, 100), juce::Colours::red);
}

TEST_F (Zoom, ALowerLimitShrinksTheContentAndOneBelowOneLeavesItsSizeAlone)
{
    zoomed.zoomBy (8, 1, 0, 0, false);
    zoomed.moveContentTo ({ -1600, 0 });
    // The view starts a quarter into the content, 1600 of 6400. That share survives the lower
    // limit as 400 of 1600.
    zoomed.setMaxZoomX (2);
    EXPECT_EQ (content.getBounds(), Area (-400, 0, 1600, 100));

    zoomed.setMaxZoomY (0);
    content.setSize (1600, 40);
    zoomed.zoomBy (0.5, 3, 0, 0, false);
    EXPECT_EQ (content.getBounds(), Area (800, 40));
}

TEST_F (Zoom, ViewsOfOnePixelOrNoneKeepTheirNumbersFinite)
{
    for (const auto size : { 1, 0 })
    {
        port.setSize (size, 18 + size);
        zoomed.zoomBy (2, 2, 0, 0, true);
        click (navigator(), { 5, 5 });
        drag (rectangle(), {}, { 5, 5 });
        drag (rectangle(), {}, { -5, 5 }, rightButton);

        EXPECT_TRUE (
            std::isfinite (zoomer().getZoomX() + zoomer().getZoomY() + zoomer().getOffsetX() + zoomer().getOffsetY()));
    }
}

TEST_F (Zoom, TheStateSurvivesXmlAndBadNumbersDoNoHarm)
{
    zoomed.zoomBy (4, 1, 200, 0, false);

    const auto bounds = content.getBounds();
    const auto stored = zoomer().getState();
    EXPECT_TRUE (stored->hasTagName ("guistate"));
    EXPECT_EQ (zoomed.getState()->getDoubleAttribute ("xzoom"), 4);

    // Each case is applied to what the one before it left. Missing, NaN or negative zooms count as
    // 1, and 1e300 is cut to the limit of 8, so the offset ends at 800 - 6400.
    const std::pair<juce::String, Area> cases[] = { { "<state/>", { 800, 100 } },
                                                    { stored->toString(), bounds },
                                                    { "<state xzoom='nan' yzoom='-3' xoff='inf'/>", { 800, 100 } },
                                                    { "<state xzoom='1e300' xoff='-1e300'/>",
                                                      { -5600, 0, 6400, 100 } } };

    for (const auto& [text, expected] : cases)
    {
        zoomed.setState (*juce::parseXML (text));
        EXPECT_EQ (content.getBounds(), expected) << text;
    }
}

TEST_F (Zoom, NavigatorsTakeTheirSidesAndAZoomedMayDieFirst)
{
    port.setNavigators (ZoomerViewPort::left | ZoomerViewPort::bottom);
    EXPECT_EQ (zoomer().getBounds(), Area (18, 0, 782, 100));

    juce::Component other;
    auto shortLived = std::make_unique<Zoomed> (other, false);
    port.setZoomed (shortLived.get(), false);
    EXPECT_EQ (content.getParentComponent(), nullptr);
    EXPECT_EQ (port.getContentComponent(), &other);

    // The port still shows this one when it dies, so it has to let go of the content and hide the
    // rectangle.
    shortLived.reset();
    EXPECT_EQ (port.getContentComponent(), nullptr);
    EXPECT_FALSE (rectangle().isVisible());

    // This one belongs to the port, so the end of the fixture also covers its deletion, while
    // content is still alive.
    port.setZoomed (new Zoomed (content, false), true);
}

} // namespace
} // namespace vrnx::test
