#pragma once

#include "ui/zoom/ZoomState.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

class Zoomer;

/** Magnifies one component inside a Zoomer, by sizing and moving it, and gives it the gestures for that.

    The wheel zooms (vertically with shift); the middle button, or any button with the space key, drags the content.
    It sends a change message when the content has moved or a limit has changed. Message thread only.
*/
class Zoomed : public juce::MouseListener,
               public juce::ChangeBroadcaster,
               private juce::ComponentListener
{
public:
    /** Whatever the limits allow, the content grows no larger, so that sums of its coordinates fit an int. */
    static constexpr int largestContentSize = 1 << 30;

    /** The content must outlive this. */
    Zoomed (juce::Component& content, bool listenToMouse);
    ~Zoomed() override;

    juce::Component& getContent() const { return content; }

    /** With a limit below 1, as at first, the content keeps its own size in that direction. */
    void setMaxZoomX (double limit);
    void setMaxZoomY (double limit);
    virtual double getMaxZoomX() const { return maxZoomX; }
    virtual double getMaxZoomY() const { return maxZoomY; }

    virtual int getViewWidth() const { return content.getParentWidth(); }
    virtual int getViewHeight() const { return content.getParentHeight(); }
    virtual bool keepsAspectRatio() const { return false; }

    /** A picture of the whole content for a navigator; may be null. */
    virtual juce::Image createPreviewImage (int /*width*/, int /*height*/) { return {}; }

    /** Multiplies the zoom, and keeps the anchor, a point of the content, where it is in the view. */
    void zoomBy (double factorX, double factorY, int anchorX, int anchorY, bool notify);

    /** Moves the content as near to the position as it can go while it covers the view. */
    void moveContentTo (juce::Point<int> position);

    void resetZoom();

    /** These take effect at the next updateLayout. */
    void setZoomX (double zoom) { setValue (&ZoomState::xZoom, zoom); }
    void setZoomY (double zoom) { setValue (&ZoomState::yZoom, zoom); }
    void setOffsetX (double offset) { setValue (&ZoomState::xOffset, offset); }
    void setOffsetY (double offset) { setValue (&ZoomState::yOffset, offset); }

    void updateLayout();

    std::unique_ptr<juce::XmlElement> getState() const;
    void setState (const juce::XmlElement&);

    /** Makes the Zoomer tell both its class listeners and its change listeners. */
    void notifyZoomer();

    /** True if the event is meant for moving around, and not for the content. */
    static bool isGesture (const juce::MouseEvent&);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    friend class Zoomer;
    struct Axis;

    /** The rubber band. */
    struct RectComp : juce::Component
    {
        void paint (juce::Graphics& g) override { g.drawRect (getLocalBounds()); }
    };

    void setZoomer (Zoomer* newZoomer) { zoomer = newZoomer; }
    void setLimit (double& limit, double newLimit);
    void setValue (double ZoomState::*field, double value);
    const ZoomState& getValues() const;
    Axis getHorizontalAxis() const;
    Axis getVerticalAxis() const;

    void componentMovedOrResized (juce::Component&, bool, bool) override { sendChangeMessage(); }

    juce::Component& content;
    Zoomer* zoomer = nullptr;
    ZoomState ownState;
    double maxZoomX = 0.0;
    double maxZoomY = 0.0;

    RectComp rubberBand;
    std::optional<juce::Point<int>> positionBeforeDrag;
};

} // namespace vrnx
