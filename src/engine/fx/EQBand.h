#pragma once

#include "engine/dsp/BiquadPeakEQCoeffs.h"
#include "engine/fx/MultiFXChainElement.h"

namespace vrnx
{

/** Names a part of the stereo signal. */
class TargetChannelParameter : public SimpleParameter
{
public:
    /** The numbers are stored in documents. */
    enum Channel
    {
        all,
        left,
        right,
        mid,
        side,
        numChannels
    };

    TargetChannelParameter();

    /** Empty for a number that is no channel. */
    static juce::String getOptionName (int channel);

    int getTargetChannel() const { return juce::roundToInt (getValueInRange()); }
    juce::String getValueText() const override { return getOptionName (getTargetChannel()); }
};

/** A filter band as an effect. It filters both lanes alike: the target channel is only stored and shown. */
class EQBand : public MultiFXChainElement,
               public BiquadPeakEQCoeffs
{
public:
    EQBand();

    /** These take the parameters' own values: a position from 0 to 1, a fraction of 15 dB and an exponent. */
    void setFrequency (double position) { frequencyParameter.setValue (position); }
    void setGain (double fraction) { gainParameter.setValue (fraction); }
    void setWidth (double exponent) { widthParameter.setValue (exponent); }
    void setTargetChannel (int targetChannel);

    /** In Hz. The coefficients follow at the next recalculation. */
    void setFrequencyRange (double minimum, double maximum);
    double getMinFrequency() const override { return minFrequency; }
    double getMaxFrequency() const override { return maxFrequency; }

    virtual bool isEqualiser() const { return true; }

    void chooseTypeFromMenu();

    /** Gives the current channel back if the menu is dismissed. */
    static int chooseChannelFromMenu (int currentChannel);
    static juce::Colour getChannelColour (int channel);

    void processStereo (StereoFrameBuffer& frames, StereoFrameBuffer& state) override;

    /** The coefficients are for the rate that the filter runs at, so oversampling does not move the band. */
    void overSampledRateChanged (double) override { setSampleRate (getProcessingRate()); }

    TargetChannelParameter chanParameter;

private:
    double minFrequency = lowestAudibleFrequency, maxFrequency = highestAudibleFrequency;

    JUCE_DECLARE_WEAK_REFERENCEABLE (EQBand)
};

} // namespace vrnx
