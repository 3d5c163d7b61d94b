#pragma once

#include "ui/look/Style.h"
#include "ui/zoom/Zoomer.h"

namespace vrnx
{

/** Stands for the visible part of a Zoomer's content, inside a navigator that stands for the whole.

    Dragging it scrolls; dragging its edges, or dragging with the right button, zooms; a double click shows everything.
    Like the thumb of a scrollbar it never gets too small to grab, and its travel always spans the whole content.
*/
class ZoomerNavigatorRect : public juce::Component,
                            public juce::ComponentBoundsConstrainer
{
public:
    static constexpr int smallestSize = sizes::unit;

    ZoomerNavigatorRect (juce::Component& navigator, Zoomer&);

    /** Takes its place from the content, or hides while there is none. */
    void followContent();

    void centreOn (juce::Point<int> positionInNavigator);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    static constexpr int edgeThickness = 5;
    static constexpr double dragPixelsPerDoubling = 100.0;

    void checkBounds (juce::Rectangle<int>&,
                      const juce::Rectangle<int>&,
                      const juce::Rectangle<int>&,
                      bool,
                      bool,
                      bool,
                      bool) override;
    void applyBoundsToComponent (juce::Component&, juce::Rectangle<int>) override;

    void zoomByDraggingTo (juce::Point<int> positionInNavigator);

    juce::Component& navigator;
    Zoomer& zoomer;
    juce::ResizableBorderComponent edges { this, this };
    juce::ComponentDragger dragger;
    juce::Point<int> lastMousePosition;
};

} // namespace vrnx
