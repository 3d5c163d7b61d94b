#pragma once

#include "instrument/markers/Region.h"
#include "instrument/views/MarkerGUI.h"

namespace vrnx
{

class RegionStartMarkerGUI : public MarkerGUI
{
public:
    explicit RegionStartMarkerGUI (Marker* start) : MarkerGUI (start) {}
};

/** Its strip lies to the left of the marker, and so inside the region. */
class RegionEndMarkerGUI : public MarkerGUI
{
public:
    explicit RegionEndMarkerGUI (Marker* end) : MarkerGUI (end, stripWidth - 1) {}
};

/** Shows a region as a band that can be dragged sideways, between the views of its two markers.

    It adds itself and those two to the loop view, which owns it. Does nothing once the region is gone.
*/
class RegionGUI : public juce::Component,
                  private juce::ChangeListener,
                  private juce::Timer
{
public:
    RegionGUI (Region&, juce::Component& loopView);
    ~RegionGUI() override;

    /** The band of the first row lies at the top, and every other at the bottom. */
    void setFirstRow (bool isFirst) { firstRow = isFirst; }
    void updateLayout();

    /** Only the band takes the mouse. */
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void enablementChanged() override { repaint(); }
    void parentSizeChanged() override { updateLayout(); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    static constexpr int bandHeight = 10;
    static constexpr int fadeIntervalMs = 30;
    static constexpr float fullHighlightAlpha = 0.5f, fadeStep = 0.05f;
    static constexpr float hoverAlpha = 0.05f, disabledBandAlpha = 0.5f;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void timerCallback() override;
    void recordDrag (float startBefore);

    juce::WeakReference<Region> region;
    RegionStartMarkerGUI startView;
    RegionEndMarkerGUI endView;
    std::optional<float> dragStart;
    float highlightAlpha = 0.0f;
    bool firstRow = false;
};

} // namespace vrnx
