/*
 * Draws the levels of a meter and registers with it for repaints, both as a view for its ticks and
 * as a listener for its changes. The meter may be deleted first, so it is checked before it is
 * used for painting or signing off.
 */
#include "engine/routing/views/MeterGUI.h"

#include "ui/look/Style.h"

namespace vrnx
{

MeterGUI::MeterGUI (Meter& meterToShow) : meter (&meterToShow)
{
    meter->addView (*this);
    meter->addChangeListener (this);
}

MeterGUI::~MeterGUI()
{
    if (meter != nullptr)
    {
        meter->removeChangeListener (this);
        meter->removeView (*this);
    }
}

void MeterGUI::paint (juce::Graphics& g)
{
    if (meter == nullptr)
        return;

    g.fillAll (colours::baseGrey);
    g.setColour (colours::accentBlue);

    for (int channel = 0; channel < meter->getNumChannels(); ++channel)
        g.fillRect (getBar (channel));
}

juce::Rectangle<int> MeterGUI::getBar (int channel) const
{
    const auto isHorizontal = getHeight() < getWidth();
    // There is at least one channel here, since paint calls this only from its loop over them. A
    // side of 100 pixels gives 3 channels 33 each, and 1 is left over.
    const auto thickness = (isHorizontal ? getHeight() : getWidth()) / meter->getNumChannels();
    // Levels above 1 are possible when a peak exceeds full scale, so the bar is held to the
    // component's length.
    const auto length = (int) ((float) std::max (getWidth(), getHeight()) * std::min (1.0f, meter->getLevel (channel)));

    if (isHorizontal)
        return { 0, channel * thickness, length, thickness };

    // Upright bars grow from the bottom: at a height of 100, a length of 40 starts at y = 60.
    return { channel * thickness, getHeight() - length, thickness, length };
}

} // namespace vrnx
