/*
 * Draws a region as a band in the loop view and turns sideways drags of it into moves of the
 * region. The mouse handlers write to the region alone; when the region reports a change,
 * changeListenerCallback places this view and both marker views again and starts the highlight
 * fade. A press stores the region's start, drags are measured from it, and the release takes it
 * back and records the undo step. The region is held weakly, so the handlers test it before they
 * touch it.
 */
#include "instrument/views/RegionGUI.h"

#include "core/LockSource.h"
#include "core/VRNXHistory.h"
#include "instrument/markers/Loop.h"
#include "ui/look/VindleLook.h"
#include "ui/zoom/PointerPosition.h"
#include "ui/zoom/Zoomed.h"

namespace vrnx
{

RegionGUI::RegionGUI (Region& regionToShow, juce::Component& loopView)
    : region (&regionToShow),
      startView (&regionToShow.getStartMarker()),
      endView (&regionToShow.getEndMarker())
{
    setEnabled (region->isVisible());
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::LeftEdgeResizeCursor);
    setRepaintsOnMouseActivity (true);
    region->addChangeListener (this);

    for (auto* view : std::initializer_list<MarkerGUI*> { &startView, &endView })
    {
        view->setVisible (isEnabled());
        // Without this, the toFront call in mouseDown would lay the band over the markers' grips.
        view->setAlwaysOnTop (true);
        loopView.addChildComponent (view);
    }

    loopView.addAndMakeVisible (this);
    toBack();
}

RegionGUI::~RegionGUI()
{
    if (region != nullptr)
        region->removeChangeListener (this);
}

void RegionGUI::updateLayout()
{
    if (region == nullptr)
        return;

    // A region that was set without clamping can be anywhere, and its right edge must still fit an int.
    const auto toPixels = [this] (float fraction, int farthest)
    { return juce::roundToInt (juce::jlimit<double> (-farthest, farthest, fraction * (float) getParentWidth())); };

    // Positions are fractions of the parent's width: in a parent 800 pixels wide, a start of 0.25
    // gives x = 200 and a length of 0.5 a width of 400.
    const auto x = toPixels (region->getStart(), Zoomed::largestContentSize - 1);

    setBounds (x, getY(), toPixels (region->getLength(), Zoomed::largestContentSize), getParentHeight());
    startView.updatePosition();
    endView.updatePosition();
}

bool RegionGUI::hitTest (int, int y)
{
    return firstRow ? y < bandHeight : y > getHeight() - bandHeight;
}

void RegionGUI::paint (juce::Graphics& g)
{
    if (region == nullptr)
        return;

    const auto isHovered = isMouseOverOrDragging() && isEnabled();
    g.fillAll (isHovered ? juce::Colours::black.withAlpha (hoverAlpha)
                         : colours::accentBlue.withAlpha (highlightAlpha));

    const juce::Rectangle<int> band (0, firstRow ? 0 : getHeight() - bandHeight, getWidth(), bandHeight);
    g.setColour (colours::accentBlue.withAlpha (isEnabled() ? 1.0f : disabledBandAlpha));
    g.fillRect (band);

    g.setColour (colours::textLight);
    g.setFont (VindleLook::getTextFont (bandHeight));
    g.drawText (region->getName(), band.reduced (MarkerGUI::stripWidth, 0), juce::Justification::centred, true);

    if (const auto* loop = region->getLoop(); loop != nullptr && ! loop->getListeners().isEmpty())
    {
        g.setColour (colours::accentBlue);
        // The listener gets the bounds in the loop view's coordinates, whereas the origin of g is
        // this view's own corner.
        loop->getListeners().getFirst()->paintRegion (*region, g, getBounds());
    }
}

void RegionGUI::mouseDown (const juce::MouseEvent& event)
{
    // A zoom gesture leaves dragStart empty, which makes mouseDrag ignore the movement that
    // follows.
    if (region == nullptr || ! isEnabled() || Zoomed::isGesture (event))
        return;

    dragStart = region->getStart();
    toFront (isShowing());
}

void RegionGUI::mouseDrag (const juce::MouseEvent& event)
{
    if (region == nullptr || ! dragStart.has_value() || ! event.mods.isLeftButtonDown() || getParentWidth() <= 0)
        return;

    // The offset becomes a fraction like the region's start: 80 pixels in a parent of 800 are 0.1,
    // which takes a start of 0.25 to 0.35.
    const auto distance = (float) PointerPosition (event, *this).getDragOffset().x / (float) getParentWidth();
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    region->moveTo (*dragStart + distance);
}

void RegionGUI::mouseUp (const juce::MouseEvent& event)
{
    // Emptied before any listener runs, so the drag is over even if one of them deletes the
    // region. A release without an accepted press yields no value and records nothing.
    const auto startBefore = std::exchange (dragStart, std::nullopt);
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    if (region != nullptr && event.getDistanceFromDragStartX() != 0)
        region->sendClassMessage (Region::dragEnded);

    // A listener may have deleted it.
    if (region != nullptr && startBefore.has_value())
        recordDrag (*startBefore);
}

void RegionGUI::recordDrag (float startBefore)
{
    auto* history = region->getLoop() != nullptr ? region->getLoop()->getHistory() : nullptr;

    if (history == nullptr)
        return;

    // The region has already moved, so its earlier state is rebuilt from a copy with the old
    // start. The length can come from the present, as a drag changes just the position.
    Region before;
    before.copyFrom (*region);
    before.setStartAndLength (startBefore, region->getLength(), false);

    history->beginNewTransaction ("region change");
    history->perform (new CopyableUndoableAction<Region> (*region, before, *region));
}

void RegionGUI::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (region == nullptr)
        return;

    highlightAlpha = juce::jlimit (0.0f, 1.0f, region->getHighlight() * fullHighlightAlpha);

    // A full highlight begins at 0.5 and loses 0.05 every 30 ms, so it fades in about ten ticks.
    // At 0 a running timer is left to stop itself on its next tick.
    if (highlightAlpha > 0.0f)
        startTimer (fadeIntervalMs);

    updateLayout();
    setEnabled (region->isVisible());
    repaint();
}

void RegionGUI::timerCallback()
{
    // The floor of 0 is what lets the exact comparison below succeed.
    highlightAlpha = std::max (0.0f, highlightAlpha - fadeStep);

    if (highlightAlpha == 0.0f)
        stopTimer();

    repaint();
}

} // namespace vrnx
