/*
 * Turns the stored zoom and offset into bounds for the content, and turns wheel and drag input
 * back into stored values. Each direction is handled by a temporary Axis, a snapshot of the limit,
 * the view size and the content size taken before the next updateLayout. The setters store values
 * unchecked; the Axis limits them when it reads them, so a change shows only after updateLayout
 * has run. While a Zoomer is attached its state is the one that is read, and writes go to ownState
 * as well.
 */
#include "ui/zoom/Zoomed.h"

#include "ui/zoom/PointerPosition.h"
#include "ui/zoom/Zoomer.h"

namespace vrnx
{

namespace
{
/** Unlike juce::jlimit, this turns a NaN into the lower limit. */
double clamp (double lowest, double highest, double value)
{
    return value > lowest ? juce::jmin (value, highest) : lowest;
}
} // namespace

/** The arithmetic of one direction. */
struct Zoomed::Axis
{
    double limit;
    int viewSize;
    int contentSize;

    bool zooms() const { return limit >= 1.0; }
    int getBaseSize() const { return zooms() ? viewSize : contentSize; }

    double limitZoom (double zoom) const
    {
        // A view 1024 wide allows a zoom of at most 1048576, whatever the limit says. The jmax
        // keeps an empty view from dividing by zero.
        const auto largest = (double) largestContentSize / juce::jmax (1, viewSize);
        return zooms() ? clamp (1.0, juce::jmin (limit, largest), zoom) : 1.0;
    }

    int getSizeAt (double zoom) const { return juce::roundToInt (getBaseSize() * limitZoom (zoom)); }

    double limitPosition (double position, double zoom) const
    {
        // Content 2000 wide in a view of 800 may lie from -1200 to 0. Content smaller than the
        // view has no room to move and stays at 0.
        return clamp (juce::jmin (0, viewSize - getSizeAt (zoom)), 0.0, position);
    }

    int getPositionAt (double offset, double zoom) const
    {
        // An offset that was worked out from a pixel must lead back to that pixel.
        constexpr auto roundingSlack = 1.0e-4;
        // The cast cuts towards zero, so a stored -300 that comes back as -299.9999999 would land
        // on -299. With the slack taken off first it becomes -300.
        return (int) limitPosition (offset * getBaseSize() - roundingSlack, zoom);
    }

    double getOffsetFor (double position, double zoom) const
    {
        return limitPosition (position, zoom) / juce::jmax (1, getBaseSize());
    }

    /** How far a point of the content moves away from its origin when the content grows by the ratio. */
    double getShift (int anchor, double ratio) const
    {
        // An anchor runs from 0 to contentSize - 1, and is stretched to run to contentSize. At 800
        // wide, anchor 799 counts as 800, so zooming at the last pixel keeps the far edge in
        // place.
        const auto distance = contentSize > 1 ? std::round ((double) anchor * contentSize / (contentSize - 1)) : anchor;
        return std::round ((ratio - 1.0) * distance);
    }
};

Zoomed::Zoomed (juce::Component& contentToZoom, bool listenToMouse) : content (contentToZoom)
{
    if (listenToMouse)
        content.addMouseListener (this, true);

    content.addComponentListener (this);
}

Zoomed::~Zoomed()
{
    // The Zoomer may own this object. releaseZoomed makes it give up ownership first, so that it
    // does not delete this a second time. When the Zoomer does the deleting, it has already
    // cleared the pointer.
    if (zoomer != nullptr)
        zoomer->releaseZoomed();

    content.removeComponentListener (this);
    content.removeMouseListener (this);
}

void Zoomed::setMaxZoomX (double limit)
{
    setLimit (maxZoomX, limit);
}

void Zoomed::setMaxZoomY (double limit)
{
    setLimit (maxZoomY, limit);
}

void Zoomed::setLimit (double& limit, double newLimit)
{
    if (std::exchange (limit, newLimit) == newLimit)
        return;

    // A zoom that is no longer allowed takes its offset with it, so that the view stays at its place in the content.
    const auto fit = [this] (const Axis& axis, double ZoomState::*zoom, double ZoomState::*offset)
    {
        // This must be a copy: setValue changes the state that getValues refers to, and the offset
        // below still needs the old zoom. Going from zoom 8 and offset -4 to a limit of 4 gives
        // offset -2, which is still halfway into the content.
        const auto state = getValues();

        // In a direction that does not zoom, the stored zoom is left alone, and applies again once
        // a limit allows it.
        if (const auto allowed = axis.limitZoom (state.*zoom); axis.zooms() && allowed < state.*zoom)
        {
            setValue (zoom, allowed);
            setValue (offset, state.*offset * allowed / state.*zoom);
        }
    };

    fit (getHorizontalAxis(), &ZoomState::xZoom, &ZoomState::xOffset);
    fit (getVerticalAxis(), &ZoomState::yZoom, &ZoomState::yOffset);
    updateLayout();
    sendChangeMessage();
}

void Zoomed::zoomBy (double factorX, double factorY, int anchorX, int anchorY, bool notify)
{
    const auto across = getHorizontalAxis();
    const auto down = getVerticalAxis();
    // The stored zoom may lie outside the limits, so it is limited first. Otherwise the ratio
    // would not match the size the content really has.
    const juce::Point<double> before (across.limitZoom (getValues().xZoom), down.limitZoom (getValues().yZoom));
    const juce::Point<double> after (across.limitZoom (before.x * factorX), down.limitZoom (before.y * factorY));

    if (after == before)
        return;

    setZoomX (after.x);
    setZoomY (after.y);
    // The shift is measured from the content's present bounds, so this must come before
    // updateLayout. With content 800 wide at -100 and anchor 300, the anchor shows at 200;
    // doubling shifts by 300 to -400, and the anchor, now at 600, still shows at 200.
    setOffsetX (across.getOffsetFor (content.getX() - across.getShift (anchorX, after.x / before.x), after.x));
    setOffsetY (down.getOffsetFor (content.getY() - down.getShift (anchorY, after.y / before.y), after.y));
    updateLayout();

    if (notify && zoomer != nullptr)
        zoomer->sendChangeMessage();
}

void Zoomed::moveContentTo (juce::Point<int> position)
{
    const auto before = content.getPosition();

    setOffsetX (getHorizontalAxis().getOffsetFor (position.x, getValues().xZoom));
    setOffsetY (getVerticalAxis().getOffsetFor (position.y, getValues().yZoom));
    updateLayout();

    // Positions are compared after limiting, so dragging on against an edge sends nothing.
    if (content.getPosition() != before && zoomer != nullptr)
        zoomer->sendChangeMessage();
}

void Zoomed::resetZoom()
{
    setZoomX (1.0);
    setZoomY (1.0);
    moveContentTo ({});
}

void Zoomed::updateLayout()
{
    if (zoomer == nullptr)
        return;

    const auto across = getHorizontalAxis();
    const auto down = getVerticalAxis();
    const auto state = getValues();

    // Until both directions have a size, the content keeps its bounds.
    if (across.getBaseSize() > 0 && down.getBaseSize() > 0)
        content.setBounds (across.getPositionAt (state.xOffset, state.xZoom),
                           down.getPositionAt (state.yOffset, state.yZoom), across.getSizeAt (state.xZoom),
                           down.getSizeAt (state.yZoom));
}

std::unique_ptr<juce::XmlElement> Zoomed::getState() const
{
    return getValues().toXml ("state");
}

void Zoomed::setState (const juce::XmlElement& element)
{
    ownState = ZoomState::fromXml (element);

    if (zoomer != nullptr)
        zoomer->setState (element);
}

void Zoomed::notifyZoomer()
{
    if (zoomer == nullptr)
        return;

    zoomer->sendChangeMessage();
    zoomer->sendClassMessage (Zoomer::zoomChanged);
}

void Zoomed::setValue (double ZoomState::*field, double value)
{
    ownState.*field = value;

    if (zoomer != nullptr)
        zoomer->state.*field = value;
}

const ZoomState& Zoomed::getValues() const
{
    // Attaching or detaching only switches between the two states; setZoomer copies nothing.
    return zoomer != nullptr ? zoomer->state : ownState;
}

Zoomed::Axis Zoomed::getHorizontalAxis() const
{
    // Without a Zoomer the content serves as its own view, so the arithmetic works without asking
    // a parent.
    return { getMaxZoomX(), zoomer != nullptr ? getViewWidth() : content.getWidth(), content.getWidth() };
}

Zoomed::Axis Zoomed::getVerticalAxis() const
{
    return { getMaxZoomY(), zoomer != nullptr ? getViewHeight() : content.getHeight(), content.getHeight() };
}

bool Zoomed::isGesture (const juce::MouseEvent& event)
{
    return event.mods.isMiddleButtonDown() || juce::KeyPress::isKeyCurrentlyDown (juce::KeyPress::spaceKey);
}

void Zoomed::mouseDown (const juce::MouseEvent& event)
{
    if (! isGesture (event))
        return;

    if (event.mods.isCtrlDown())
    {
        // Added but still hidden: the band appears with the first drag. positionBeforeDrag stays
        // empty, which is how mouseDrag tells the two gestures apart.
        content.addChildComponent (rubberBand);
    }
    else
    {
        content.setMouseCursor (juce::MouseCursor::DraggingHandCursor);
        positionBeforeDrag = content.getPosition();
    }
}

void Zoomed::mouseDrag (const juce::MouseEvent& event)
{
    if (isGesture (event))
    {
        const PointerPosition pointer (event, content);

        if (positionBeforeDrag.has_value())
        {
            // The whole offset since the press is added to the starting position, so neither
            // rounding nor a stop at the edge adds up over the drag.
            moveContentTo (*positionBeforeDrag + pointer.getDragOffset());
        }
        else if (rubberBand.getParentComponent() != nullptr)
        {
            rubberBand.setBounds ({ pointer.pressed, pointer.current });
            rubberBand.setVisible (true);
        }
    }

    sendChangeMessage();
}

void Zoomed::mouseUp (const juce::MouseEvent&)
{
    // The space key may have been let go first, so the event does not tell whether a gesture ends here.
    if (std::exchange (positionBeforeDrag, std::nullopt).has_value())
        content.setMouseCursor (juce::MouseCursor::NormalCursor);

    rubberBand.setVisible (false);
    content.removeChildComponent (&rubberBand);
}

void Zoomed::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    const auto anchor = PointerPosition (event, content).current;
    // A deltaY of 0.25 zooms by 1.25. A factor of zero or less is caught by limitZoom, which ends
    // at 1.
    const auto factor = 1.0 + wheel.deltaY;

    if (event.mods.isShiftDown())
        zoomBy (1.0, factor, anchor.x, anchor.y, true);
    else
        zoomBy (factor, 1.0, anchor.x, anchor.y, true);

    sendChangeMessage();
}

} // namespace vrnx
