#pragma once

#include "core/ClassMessageBroadcaster.h"
#include "ui/zoom/Zoomed.h"

namespace vrnx
{

/** The window onto the content of a Zoomed. While one is attached, this holds its zoom state. */
class Zoomer : public juce::Component,
               public ClassMessageBroadcaster,
               public juce::ChangeBroadcaster
{
public:
    /** The class message: another Zoomed, or another state. */
    static constexpr int zoomChanged = 0;

    Zoomer();
    ~Zoomer() override;

    /** May be null. One that is not owned detaches itself when it is deleted. */
    void setZoomed (Zoomed*, bool owns);
    Zoomed* getZoomed() const { return zoomed.get(); }

    double getZoomX() const { return state.xZoom; }
    double getZoomY() const { return state.yZoom; }
    double getOffsetX() const { return state.xOffset; }
    double getOffsetY() const { return state.yOffset; }

    /** These take effect at the next updateZoomed. */
    void setZoomX (double zoom) { state.xZoom = zoom; }
    void setZoomY (double zoom) { state.yZoom = zoom; }
    void setOffsetX (double offset) { state.xOffset = offset; }
    void setOffsetY (double offset) { state.yOffset = offset; }

    void updateZoomed();

    std::unique_ptr<juce::XmlElement> getState() const;
    void setState (const juce::XmlElement&);

    /** By how many pixels a point of the content can be out after JUCE has passed it around as a float. */
    int getFloatError() const;

    void resized() override { updateZoomed(); }

private:
    friend class Zoomed;

    /** Lets go of the Zoomed without deleting it. */
    void releaseZoomed();
    void detachZoomed();

    ZoomState state;
    juce::OptionalScopedPointer<Zoomed> zoomed;
};

} // namespace vrnx
