#pragma once

#include "engine/routing/meters/Meter.h"

namespace vrnx
{

/** Shows a meter as one bar per channel, along the longer side. Paints nothing once the meter is gone. */
class MeterGUI : public juce::Component,
                 private juce::ChangeListener
{
public:
    explicit MeterGUI (Meter& meterToShow);
    ~MeterGUI() override;

    void paint (juce::Graphics&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { repaint(); }
    juce::Rectangle<int> getBar (int channel) const;

    juce::WeakReference<Meter> meter;
};

} // namespace vrnx
