#pragma once

#include "instrument/markers/Marker.h"

namespace vrnx
{

/** A strip that shows a marker over the whole height of its parent, whose width stands for the marker's range.

    Dragging it moves the marker; with the right button, from snap point to snap point. Does nothing once the marker
    is gone.
*/
class MarkerGUI : public juce::Component,
                  private juce::ChangeListener
{
public:
    static constexpr int stripWidth = 10;

    /** The offset is where the marker's line lies in the strip. */
    explicit MarkerGUI (Marker*, int lineOffset = 0);
    ~MarkerGUI() override;

    virtual juce::BorderSize<int> getMarkerBorder() const { return juce::BorderSize<int> (stripWidth); }
    virtual void updatePosition();

    void paint (juce::Graphics&) override;
    void parentSizeChanged() override { updatePosition(); }

    /** The events may be those of any component of the window. */
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void recordDrag (double startPosition);

    juce::WeakReference<Marker> marker;
    const int lineOffset;
    std::optional<double> dragStartPosition;
};

} // namespace vrnx
