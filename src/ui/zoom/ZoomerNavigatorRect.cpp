/*
 * Translates between the rectangle's bounds in the navigator and the zoom and position of the
 * content, in both directions. followContent derives the bounds from the content. Drags, edge
 * drags and centreOn go the other way: the constrainer calls checkBounds to correct the proposed
 * bounds, then applyBoundsToComponent to turn them into zoom and position. Both ways map the free
 * travel of the rectangle onto the free travel of the content, not size onto size, because the
 * rectangle may be larger than its true share.
 */
#include "ui/zoom/ZoomerNavigatorRect.h"

#include "ui/look/VindleLook.h"

namespace vrnx
{

namespace
{
/** Carries a distance over from one range to another; 0 if the first is empty. */
int rescale (int distance, int from, int to)
{
    return from > 0 ? juce::roundToInt (juce::jlimit (0.0, 1.0, (double) distance / from) * to) : 0;
}

int limitSize (int size, int navigatorSize, double zoomLimit)
{
    // A navigator 400 wide with a zoom limit of 10 gives at least 40, so dragging an edge cannot
    // ask for more zoom than is allowed. The outer jmin comes last, so in a very narrow navigator
    // its own size wins over smallestSize.
    const auto atLimit = zoomLimit >= 1.0 ? juce::roundToInt (navigatorSize / zoomLimit) : 0;
    return juce::jmin (navigatorSize, juce::jmax (size, atLimit, ZoomerNavigatorRect::smallestSize));
}
} // namespace

ZoomerNavigatorRect::ZoomerNavigatorRect (juce::Component& navigatorToLieIn, Zoomer& zoomerToSteer)
    : navigator (navigatorToLieIn),
      zoomer (zoomerToSteer)
{
    addAndMakeVisible (edges);
    // The border is a child on top of this component, so presses and double clicks on it reach the
    // handlers below only through this listener.
    edges.addMouseListener (this, false);
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    setBufferedToImage (true);
}

void ZoomerNavigatorRect::followContent()
{
    const auto* zoomed = zoomer.getZoomed();
    setVisible (zoomed != nullptr);

    if (zoomed == nullptr)
        return;

    const auto content = zoomed->getContent().getBounds();
    const auto width = limitSize (rescale (zoomed->getViewWidth(), content.getWidth(), navigator.getWidth()),
                                  navigator.getWidth(), zoomed->getMaxZoomX());
    const auto height = limitSize (rescale (zoomed->getViewHeight(), content.getHeight(), navigator.getHeight()),
                                   navigator.getHeight(), zoomed->getMaxZoomY());

    // With a view of 800, content 8000 wide at -3600, a navigator of 400 and a rectangle of 40,
    // the content has travelled 3600 of 7200, so the rectangle goes to 180 of 360. Content that
    // fits the view has no travel, and rescale gives 0.
    setBounds (rescale (-content.getX(), content.getWidth() - zoomed->getViewWidth(), navigator.getWidth() - width),
               rescale (-content.getY(), content.getHeight() - zoomed->getViewHeight(), navigator.getHeight() - height),
               width, height);

    // Without an edge there is nothing to grab, so a direction that cannot zoom cannot be
    // stretched.
    const auto sideEdge = zoomed->getMaxZoomX() > 1.0 ? edgeThickness : 0;
    const auto topEdge = zoomed->getMaxZoomY() > 1.0 ? edgeThickness : 0;
    edges.setBorderThickness ({ topEdge, sideEdge, topEdge, sideEdge });
}

void ZoomerNavigatorRect::centreOn (juce::Point<int> position)
{
    // With no side marked as stretching this counts as a move, and takes the same path through
    // checkBounds as a drag.
    setBoundsForComponent (this, getBounds().withCentre (position), false, false, false, false);
}

void ZoomerNavigatorRect::checkBounds (juce::Rectangle<int>& bounds,
                                       const juce::Rectangle<int>& previous,
                                       const juce::Rectangle<int>&,
                                       bool stretchingTop,
                                       bool stretchingLeft,
                                       bool stretchingBottom,
                                       bool stretchingRight)
{
    const auto* zoomed = zoomer.getZoomed();
    const auto whole = navigator.getLocalBounds();

    if (zoomed == nullptr)
        return;

    // The side being dragged leads and the other follows: in a navigator of 400 by 100, a width of
    // 200 gives a height of 50. At a corner the width leads.
    if (zoomed->keepsAspectRatio() && (stretchingLeft || stretchingRight))
        bounds.setHeight (rescale (bounds.getWidth(), whole.getWidth(), whole.getHeight()));
    else if (zoomed->keepsAspectRatio() && (stretchingTop || stretchingBottom))
        bounds.setWidth (rescale (bounds.getHeight(), whole.getHeight(), whole.getWidth()));

    // The size must be final before the position is worked out from it, and the position before
    // the result is pushed inside the navigator.
    bounds.setSize (limitSize (bounds.getWidth(), whole.getWidth(), zoomed->getMaxZoomX()),
                    limitSize (bounds.getHeight(), whole.getHeight(), zoomed->getMaxZoomY()));

    // The edge that is not being dragged stays where it is.
    bounds.setPosition (stretchingLeft ? previous.getRight() - bounds.getWidth() : bounds.getX(),
                        stretchingTop ? previous.getBottom() - bounds.getHeight() : bounds.getY());

    bounds = bounds.constrainedWithin (whole);
}

void ZoomerNavigatorRect::applyBoundsToComponent (juce::Component&, juce::Rectangle<int> bounds)
{
    auto* zoomed = zoomer.getZoomed();

    // Empty bounds would divide by zero below.
    if (zoomed == nullptr || bounds.isEmpty() || bounds == getBounds())
        return;

    // Whole pixels give the zoom only roughly, and at the smallest size not at all: a mere move must leave it alone.
    if (bounds.getWidth() != getWidth())
        zoomed->setZoomX ((double) navigator.getWidth() / bounds.getWidth());

    if (bounds.getHeight() != getHeight())
        zoomed->setZoomY ((double) navigator.getHeight() / bounds.getHeight());

    // The content must have its new size before its travel is read for the move.
    zoomed->updateLayout();

    const auto& content = zoomed->getContent();

    zoomed->moveContentTo ({ -rescale (bounds.getX(), navigator.getWidth() - bounds.getWidth(),
                                       content.getWidth() - zoomed->getViewWidth()),
                             -rescale (bounds.getY(), navigator.getHeight() - bounds.getHeight(),
                                       content.getHeight() - zoomed->getViewHeight()) });
    // Done at once, since the dragger measures the next event against this component's position,
    // and change messages arrive later.
    setBounds (bounds);
}

void ZoomerNavigatorRect::zoomByDraggingTo (juce::Point<int> position)
{
    // Old minus new, so moving left or up zooms in: 100 pixels to the left in one event give a
    // factor of 2, and 50 to the right give 0.5.
    const auto movement = std::exchange (lastMousePosition, position) - position;

    if (auto* zoomed = zoomer.getZoomed())
        zoomed->zoomBy (1.0 + movement.x / dragPixelsPerDoubling, 1.0 + movement.y / dragPixelsPerDoubling,
                        rescale (position.x, navigator.getWidth(), zoomed->getContent().getWidth()),
                        rescale (position.y, navigator.getHeight(), zoomed->getContent().getHeight()), true);
}

void ZoomerNavigatorRect::paint (juce::Graphics& g)
{
    VindleLook::fillRoundedArea (g, getLocalBounds());
    VindleLook::drawBevel (g, getLocalBounds(), 1.0f);
}

void ZoomerNavigatorRect::resized()
{
    edges.setBounds (getLocalBounds());
}

void ZoomerNavigatorRect::mouseDown (const juce::MouseEvent& event)
{
    // Taken in the navigator's coordinates, because this component itself may move or resize under
    // the pointer.
    lastMousePosition = event.getEventRelativeTo (&navigator).getPosition();
    dragger.startDraggingComponent (this, event);
}

void ZoomerNavigatorRect::mouseDrag (const juce::MouseEvent& event)
{
    // The border does its own resizing; handling its drags here too would move the rectangle as
    // well.
    if (event.eventComponent == &edges)
        return;

    if (event.mods.isLeftButtonDown())
        dragger.dragComponent (this, event, this);
    else if (event.mods.isRightButtonDown())
        zoomByDraggingTo (event.getEventRelativeTo (&navigator).getPosition());
}

void ZoomerNavigatorRect::mouseDoubleClick (const juce::MouseEvent&)
{
    if (auto* zoomed = zoomer.getZoomed())
        zoomed->resetZoom();

    // If the content was already at its origin, resetZoom sends no change message from the Zoomer,
    // so the rectangle is placed here.
    followContent();
}

} // namespace vrnx
