#pragma once

#include "ui/zoom/ZoomerNavigatorRect.h"

namespace vrnx
{

/** A strip that stands for the whole content of a Zoomer, which must outlive it. A click moves the view there. */
class ZoomerNavigator : public juce::Component,
                        private juce::ChangeListener
{
public:
    explicit ZoomerNavigator (Zoomer&);
    ~ZoomerNavigator() override;

    /** Places the rectangle and fetches a new preview. */
    void update();

    void paint (juce::Graphics&) override;
    void resized() override { update(); }
    void childBoundsChanged (juce::Component*) override { repaint(); }
    void mouseUp (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { update(); }

    Zoomer& zoomer;
    ZoomerNavigatorRect rectangle { *this, zoomer };
    juce::Image preview;
};

} // namespace vrnx
