/*
 * Checks how a LoopGUI places the strips of its markers and turns mouse actions into marker moves
 * and calls to listeners. The fixture is itself the listener: drags and double clicks go in at the
 * view or at a strip, and come back from the loop into its vectors and its counter. Messages have
 * to be delivered before the view's children are looked at, which strip() does by itself.
 */
#include "instrument/views/LoopGUI.h"
#include "support/EditorStandIn.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

using Area = juce::Rectangle<int>;

/** A view of 1000 by 100 with one marker in the middle. */
struct LoopView : testing::Test,
                  LoopListener
{
    LoopView()
    {
        marker->setPosition (0.5, true);
        loop->addMarker (marker.get());
        loop->addListener (this);
        view.setSize (1000, 100);
        view.setLoop (loop.get());
        deliverMessages();
    }

    void loopRangeChosen (double start, double end) override { ranges.emplace_back (start, end); }
    void loopPositionChosen (double position) override { positions.push_back (position); }
    void markerDragEnded (Marker&, const juce::MouseEvent&) override { ++dragsEnded; }

    // Fetches the strip anew on each call. The loop must still have its marker, because the child
    // is dereferenced unchecked.
    juce::Component& strip()
    {
        deliverMessages();
        return *view.getChildComponent (0);
    }

    // Declared before the loop and so destroyed after it, since a loop may have been given this
    // history.
    VRNXHistory history;
    std::unique_ptr<Loop> loop = std::make_unique<Loop>();
    std::unique_ptr<Marker> marker = std::make_unique<Marker>();
    LoopGUI view { nullptr };

    std::vector<juce::Range<double>> ranges;
    std::vector<double> positions;
    int dragsEnded = 0;
};

TEST_F (LoopView, AStripFollowsItsMarkerToThePixelAtAnyWidth)
{
    // Of the pixels 0 to 1000 the middle one is 500.
    view.setSize (1001, 80);
    EXPECT_EQ (strip().getBounds(), Area (500, 0, 10, 80));

    // At this width neighbouring float values are 64 pixels apart, so a place computed in single
    // precision would miss the expected pixel.
    view.setSize (576000001, 80);
    marker->setPosition (575999977.0 / 576000000.0, true);
    EXPECT_EQ (strip().getX(), 575999977);

    marker->setVisible (false);
    EXPECT_FALSE (strip().isVisible());

    loop->removeMarker (marker.get(), false);
    deliverMessages();
    EXPECT_EQ (view.getNumChildComponents(), 0);
}

TEST_F (LoopView, DraggingAStripMovesItsMarkerUpToTheEnds)
{
    // 100 pixels of a width of 1000 move the marker by 0.1, from 0.5 to 0.6.
    drag (strip(), { 5, 5 }, { 105, 5 });
    EXPECT_DOUBLE_EQ (marker->getPosition(), 0.6);

    drag (strip(), { 5, 5 }, { -95, 5 }, middleButton);
    EXPECT_DOUBLE_EQ (marker->getPosition(), 0.6);

    // 895 pixels to the right of 0.6 would be 1.495, so the marker stops at the end.
    drag (strip(), { 5, 5 }, { 900, 5 }, rightButton);
    EXPECT_EQ (marker->getPosition(), 1.0);
    EXPECT_TRUE (marker->snaps);
    // The drags with the left and the right button count; the one with the middle button neither
    // moves the marker nor reports an end.
    EXPECT_EQ (dragsEnded, 2);
}

TEST_F (LoopView, ADragIsAnUndoStepOfALoopWithAHistory)
{
    loop->setHistory (&history);

    drag (strip(), { 5, 5 }, { 105, 5 });
    EXPECT_EQ (history.getUndoDescription(), "marker change");

    history.undo();
    EXPECT_EQ (marker->getPosition(), 0.5);

    // The undo above used up the only step, so a step found now could only come from the second
    // drag.
    marker->dragIsUndoable = false;
    drag (strip(), { 5, 5 }, { 105, 5 });
    EXPECT_FALSE (history.canUndo());
}

TEST_F (LoopView, ADoubleClickChoosesItsPlaceInTheViewEvenOnAStrip)
{
    view.mouseDoubleClick (mouseEvent (view, { 250, 5 }));
    // The strip starts at pixel 500, so its point 4 is pixel 504 of the view and gives 0.504.
    view.mouseDoubleClick (mouseEvent (strip(), { 4, 5 }));

    EXPECT_EQ (positions, (std::vector { 0.25, 0.504 }));
}

TEST_F (LoopView, ADragWithTheRightButtonChoosesARangeInsideTheLoop)
{
    // Neither the left button nor a drag straight down, which covers no width, chooses a range.
    drag (view, { 100, 5 }, { 200, 5 }, leftButton);
    drag (view, { 100, 5 }, { 100, 50 }, rightButton);
    EXPECT_TRUE (ranges.empty());

    // Each case is from, to, start and end. A drag to the left still gives start before end, and
    // one that leaves the view is cut at its edge.
    const std::tuple<int, int, double, double> cases[] = { { 300, 200, 0.2, 0.3 },
                                                           { 900, 1100, 0.9, 1.0 },
                                                           { 100, -50, 0.0, 0.1 } };

    for (const auto& [from, to, start, end] : cases)
    {
        drag (view, { from, 5 }, { to, 5 }, rightButton);
        ASSERT_EQ (ranges.size(), 1u);
        EXPECT_NEAR (ranges[0].getStart(), start, 1e-6);
        EXPECT_NEAR (ranges[0].getEnd(), end, 1e-6);
        ranges.clear();
    }
}

TEST_F (LoopView, OutlivesItsLoopAndMarker)
{
    auto& orphan = strip();
    // The button stays down while the loop and the marker go, which leaves the strip in the middle
    // of a drag.
    orphan.mouseDown (mouseEvent (orphan));

    loop.reset();
    marker.reset();

    // No messages were delivered since the resets, and the strip is still used through its
    // reference, so the view must not have deleted it yet.
    drag (orphan, {}, { 50, 0 });
    drag (view, {}, { 50, 0 }, rightButton);
    view.mouseDoubleClick (mouseEvent (view));
    view.setSize (300, 100);

    EXPECT_TRUE (view.createComponentSnapshot (view.getLocalBounds()).getPixelAt (0, 50).isTransparent());
    EXPECT_TRUE (ranges.empty() && positions.empty());
}

} // namespace
} // namespace vrnx::test
