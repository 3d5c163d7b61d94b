/*
 * Places a strip where its marker stands, and moves the marker when the strip is dragged.
 * mouseDown() notes the marker's position, mouseDrag() sets new ones relative to it, and mouseUp()
 * reports the end and records one undo step. The strip itself moves only through updatePosition(),
 * which follows the marker's change messages and the parent's size. The marker is held weakly, so
 * the methods test for it before they use it.
 */
#include "instrument/views/MarkerGUI.h"

#include "core/LockSource.h"
#include "core/VRNXHistory.h"
#include "instrument/markers/Loop.h"
#include "ui/look/VindleLook.h"
#include "ui/zoom/PointerPosition.h"
#include "ui/zoom/Zoomed.h"

namespace vrnx
{

MarkerGUI::MarkerGUI (Marker* markerToShow, int offsetOfLine) : marker (markerToShow), lineOffset (offsetOfLine)
{
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    // paint() tints the strip under the mouse, which needs a repaint whenever the mouse enters or
    // leaves.
    setRepaintsOnMouseActivity (true);

    if (marker != nullptr)
    {
        marker->addChangeListener (this);
        setVisible (marker->isVisible());
    }
}

MarkerGUI::~MarkerGUI()
{
    if (marker != nullptr)
        marker->removeChangeListener (this);
}

void MarkerGUI::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (marker != nullptr)
        setVisible (marker->isVisible());

    updatePosition();
}

void MarkerGUI::updatePosition()
{
    if (marker == nullptr)
        return;

    // A marker that was set without clamping can be anywhere.
    const auto farthest = (double) Zoomed::largestContentSize;
    // One less than the width puts position 1 on the parent's last pixel: in a width of 1001, 0.25
    // gives x = 250. Clamping comes before rounding, since a huge value would not fit an int.
    const auto x = juce::jlimit (-farthest, farthest, marker->getPosition() * (getParentWidth() - 1));

    // paint() draws the line at the offset inside the strip. With an offset of 4 and x = 250 the
    // strip starts at 246, and the line still falls on 250.
    setBounds (juce::roundToInt (x) - lineOffset, getY(), stripWidth, getParentHeight());
}

void MarkerGUI::paint (juce::Graphics& g)
{
    if (marker == nullptr)
        return;

    if (isMouseOverOrDragging())
        g.fillAll (colours::accentBlue.withAlpha (0.05f));

    const auto handle = getLocalBounds().removeFromBottom (stripWidth);

    g.setColour (colours::accentBlue);
    g.fillRect (lineOffset, 0, 1, getHeight());
    g.fillRect (handle);

    VindleLook::drawTextInBox (g, marker->getName(), handle.toFloat(), juce::Justification::centred);
}

void MarkerGUI::mouseDown (const juce::MouseEvent& event)
{
    // Scrolling the view must not take along a marker that happens to be under the pointer.
    if (marker == nullptr || Zoomed::isGesture (event))
        return;

    // A value here means that a drag is under way. A refused press leaves it empty, and
    // mouseDrag() and mouseUp() then do nothing.
    dragStartPosition = marker->getPosition();
    // In front, the strip is also the first that LoopGUI finds among overlapping ones. The
    // argument asks for keyboard focus, which JUCE expects only a showing component to take.
    toFront (isShowing());
}

void MarkerGUI::mouseDrag (const juce::MouseEvent& event)
{
    if (marker == nullptr || ! dragStartPosition.has_value() || getParentWidth() <= 0)
        return;

    // Measured from the press and not from the last event, so rounding and snapping don't add up.
    // In a parent 1000 wide, 100 pixels to the right take a marker from 0.25 to 0.35.
    const auto distance = (double) PointerPosition (event, *this).getDragOffset().x / getParentWidth();
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    // Follows the button at each event, and is set before the position so that it holds for this
    // very move.
    marker->snaps = event.mods.isRightButtonDown();
    marker->setPosition (*dragStartPosition + distance, true);
}

void MarkerGUI::mouseUp (const juce::MouseEvent& event)
{
    // Ends the drag before any listener is called, and keeps the start for the undo step.
    const auto startPosition = std::exchange (dragStartPosition, std::nullopt);

    if (marker == nullptr || ! startPosition.has_value())
        return;

    const juce::ScopedLock guard (LockSource::findLockFor (this));

    if (auto* loop = marker->getLoop())
        loop->notifyMarkerDragEnded (*marker, event);

    // A listener may have deleted it.
    if (marker == nullptr)
        return;

    marker->sendClassMessage (Marker::dragEnded);
    recordDrag (*startPosition);
}

void MarkerGUI::recordDrag (double startPosition)
{
    auto* history = marker->getLoop() != nullptr ? marker->getLoop()->getHistory() : nullptr;

    // Without a loop or a history, or for a marker that opts out, the move stands but can't be
    // undone.
    if (history == nullptr || ! marker->dragIsUndoable)
        return;

    // The drag has already moved the marker, so a temporary one carries the old position, while
    // the marker itself supplies the new state.
    Marker before;
    before.setPosition (startPosition, true);

    history->beginNewTransaction ("marker change");
    history->perform (new CopyableUndoableAction<Marker> (*marker, before, *marker));
}

} // namespace vrnx
