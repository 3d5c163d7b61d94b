#pragma once

#include "instrument/markers/Loop.h"
#include "instrument/views/RegionGUI.h"

namespace vrnx
{

/** Shows the markers and regions of a loop. A double click chooses a position in it, and a drag with the right button a range.

    It lets clicks through to what lies beneath, and sees them by being that component's mouse listener.
*/
class LoopGUI : public juce::Component,
                private juce::ChangeListener
{
public:
    /** The loop may be null, and may die first. */
    explicit LoopGUI (Loop*);
    ~LoopGUI() override;

    void setLoop (Loop*);

    /** Makes the views of what the loop lists afresh. */
    void rebuild();

    /** The ends are fractions of the width; the row is that of the region views under the pointer. */
    virtual void rangeSelected (float start, float end, int row);

    void resized() override;
    void paintOverChildren (juce::Graphics&) override;
    void childBoundsChanged (juce::Component*) override { repaint(); }

    /** The events may be those of any component of the window. */
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { rebuild(); }

    MarkerGUI* findMissedMarkerView (const juce::MouseEvent&) const;
    int getRowAt (int y) const;

    juce::WeakReference<Loop> loop;
    juce::OwnedArray<MarkerGUI> markerViews;
    juce::OwnedArray<RegionGUI> regionViews;

    /** In pixels; empty unless a range is being dragged. */
    juce::Range<int> draggedRange;

    /** A strip that was pressed without JUCE noticing, and that gets the events of that press from here. */
    SafePointer<MarkerGUI> missedMarkerView;
};

} // namespace vrnx
