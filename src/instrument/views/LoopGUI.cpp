/*
 * Lays views of a loop's markers and regions over a waveform, and turns mouse gestures into calls
 * on the loop. setLoop() and the loop's change messages lead to rebuild(), which makes the views
 * again and places them through resized(). One press runs through mouseDown(), mouseDrag() and
 * mouseUp(), which share the dragged range and the strip that events are passed on to. Positions
 * go through PointerPosition, because the events may come from other components.
 */
#include "instrument/views/LoopGUI.h"

#include "core/Backwards.h"
#include "core/LockSource.h"
#include "ui/zoom/PointerPosition.h"

namespace vrnx
{

LoopGUI::LoopGUI (Loop* loopToShow)
{
    setInterceptsMouseClicks (false, true);
    setLoop (loopToShow);
}

LoopGUI::~LoopGUI()
{
    setLoop (nullptr);
}

void LoopGUI::setLoop (Loop* newLoop)
{
    if (newLoop == loop)
        return;

    if (loop != nullptr)
    {
        loop->removeChangeListener (this);

        // Another view may have registered with the loop since, and must not be removed here.
        if (loop->getView() == this)
            loop->setView (nullptr);
    }

    loop = newLoop;

    if (loop != nullptr)
    {
        loop->setView (this);
        loop->addChangeListener (this);
    }

    rebuild();
}

void LoopGUI::rebuild()
{
    markerViews.clear();
    regionViews.clear();

    if (loop == nullptr)
        return;

    for (auto* marker : loop->getMarkers())
    {
        auto* view = markerViews.add (std::make_unique<MarkerGUI> (marker));
        // Not addAndMakeVisible(), which would show markers that are hidden: the view has already
        // set its visibility from the marker.
        addChildComponent (view);
        // Lets a right drag or a double click that starts on a strip reach the loop as well.
        view->addMouseListener (this, true);
    }

    for (auto* region : loop->getRegions())
        regionViews.add (std::make_unique<RegionGUI> (*region, *this))->addMouseListener (this, false);

    // The new views have no bounds yet, and the size of this component hasn't changed, so nothing
    // else would place them now.
    resized();
}

void LoopGUI::resized()
{
    for (auto* view : markerViews)
        view->updatePosition();

    for (auto* view : regionViews)
    {
        view->setFirstRow (view == regionViews.getFirst());
        view->updateLayout();
    }
}

// The loop is told only the ends; the row is there for overrides.
void LoopGUI::rangeSelected (float start, float end, int)
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    if (loop != nullptr)
        loop->notifyRangeChosen (start, end);
}

void LoopGUI::paintOverChildren (juce::Graphics& g)
{
    if (draggedRange.isEmpty())
        return;

    // The outline is drawn in floats, which are exact only near the origin.
    g.setOrigin (draggedRange.getStart(), 0);
    g.drawRect (0, 0, draggedRange.getLength(), getHeight());
}

void LoopGUI::mouseDown (const juce::MouseEvent& event)
{
    missedMarkerView = findMissedMarkerView (event);

    if (missedMarkerView != nullptr)
        missedMarkerView->mouseDown (event);
}

void LoopGUI::mouseDrag (const juce::MouseEvent& event)
{
    // A rebuild during the drag deletes the strips. The pointer then reads null, and the rest of
    // the press is no longer passed on.
    if (missedMarkerView != nullptr)
        missedMarkerView->mouseDrag (event);

    if (event.mods.isRightButtonDown())
    {
        const PointerPosition pointer (event, *this);
        // Puts the ends in order: pressed at 300 and dragged back to 120 gives 120 to 300.
        draggedRange = juce::Range<int>::between (pointer.pressed.x, pointer.current.x);
        repaint();
    }
}

void LoopGUI::mouseUp (const juce::MouseEvent& event)
{
    // Both members are cleared before anyone is told, so that the press is over whatever the calls
    // below set off.
    if (const auto view = std::exchange (missedMarkerView, nullptr))
        view->mouseUp (event);

    const auto range = std::exchange (draggedRange, {});

    if (range.isEmpty() || getWidth() <= 0)
        return;

    // A drag may leave the component, so the ends are clamped: from -50 to 250 at a width of 1000
    // gives 0 and 0.25.
    const auto toFraction = [this] (int x) { return (float) juce::jlimit (0.0, 1.0, (double) x / getWidth()); };

    repaint();
    rangeSelected (toFraction (range.getStart()), toFraction (range.getEnd()),
                   getRowAt (PointerPosition (event, *this).current.y));
}

void LoopGUI::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (loop == nullptr || getWidth() <= 0)
        return;

    const auto position = (double) PointerPosition (event, *this).pressed.x / getWidth();
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    loop->notifyPositionChosen (position);
}

MarkerGUI* LoopGUI::findMissedMarkerView (const juce::MouseEvent& event) const
{
    // The strip got this event itself, and would handle it twice if it were passed on.
    if (dynamic_cast<MarkerGUI*> (event.eventComponent) != nullptr)
        return nullptr;

    // JUCE finds the component under the pointer in floats, which deep in a long file are coarser than a strip.
    const auto position = PointerPosition (event, *this).pressed;

    // JUCE keeps the frontmost child last, so going backwards finds the strip on top where several
    // overlap.
    for (auto* child : backwards (getChildren()))
        if (auto* view = dynamic_cast<MarkerGUI*> (child); view != nullptr && view->isVisible())
            if (view->getBounds().contains (position))
                return view;

    return nullptr;
}

int LoopGUI::getRowAt (int y) const
{
    if (regionViews.isEmpty() || getHeight() <= 0)
        return 0;

    // With three views in a height of 300, y = 150 gives row 1. The y is not clamped, so a release
    // below the component gives a row past the last: y = 300 gives 3.
    return (int) ((float) y / ((float) getHeight() / (float) regionViews.size()));
}

} // namespace vrnx
