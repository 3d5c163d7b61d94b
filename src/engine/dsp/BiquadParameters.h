#pragma once

#include "engine/dsp/Biquad.h"
#include "parameters/DBParameter.h"

namespace vrnx
{

class BiquadPeakEQCoeffs;

// The four parameters of a filter band. Each is a member of its band, and is named after it: "EQBand-gain".

/** Chooses one of the BandTypes. */
class BandTypeParameter : public SimpleParameter
{
public:
    explicit BandTypeParameter (BiquadPeakEQCoeffs& band);

    /** Both are empty for a number that is no type. The tag is what the type's icons are named after. */
    static juce::String getOptionName (BandType);
    static juce::String getOptionTag (BandType);

    BandType getType() const;

    juce::String getName() const override;
    juce::String getValueText() const override { return getOptionName (getType()); }

private:
    BiquadPeakEQCoeffs& owner;
};

/** The gain as a fraction, from -1 to 1, of the most that the band can give. It is shown and typed in dB. */
class BiquadGainParameter : public DBParameter
{
public:
    explicit BiquadGainParameter (BiquadPeakEQCoeffs& band);

    juce::String getName() const override;
    juce::String getValueText() const override;
    double getValueForText (const Parameter*, const juce::String& text) const override;

private:
    BiquadPeakEQCoeffs& owner;
};

/** A position, from 0 to 1, on a logarithmic scale over the band's range. It is shown, typed and stored in Hz. */
class BiquadFrequencyParameter : public SimpleParameter
{
public:
    explicit BiquadFrequencyParameter (BiquadPeakEQCoeffs& band);

    virtual double getFrequencyRatio() const { return getMaxFrequency() / getMinFrequency(); }
    virtual double getMinFrequency() const;
    virtual double getMaxFrequency() const;
    virtual double getFrequencyHz() const;

    /** In radians per sample. It stays below half the sample rate, where a filter would be unstable. */
    double getOmega() const;

    void prepare (double newSampleRate, int blockSize) override;

    juce::String getName() const override;
    juce::String getValueText() const override;
    double getValueForText (const Parameter*, const juce::String& text) const override;
    void setUpSlider (juce::Slider&) override;

    std::unique_ptr<juce::XmlElement> createXml (const juce::String& nameSuffix, int flags) const override;
    void readFromXml (const juce::XmlElement&, int flags, juce::UndoManager*, const juce::String& nameSuffix) override;

    juce::String getStaticTypeName() const override { return "BiquadFrequencyParameter"; }
    juce::String getTagPrefix() const override { return {}; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

private:
    /** The current value if the band is fixed at one frequency. */
    double getValueForFrequency (double hz) const;

    void makeAbsolute (juce::XmlElement&) const;
    void makeRelative (juce::XmlElement&) const;

    BiquadPeakEQCoeffs& owner;
    double sampleRate;
};

/** An exponent v from -2 to 2, for the quality factor 0.1^v, which is what is shown and typed. */
class BiquadWidthParameter : public SimpleParameter
{
public:
    explicit BiquadWidthParameter (BiquadPeakEQCoeffs& band);

    double getQ() const;

    juce::String getName() const override;
    juce::String getValueText() const override { return juce::String (getQ(), 2); }
    double getValueForText (const Parameter*, const juce::String& text) const override;

private:
    BiquadPeakEQCoeffs& owner;
};

} // namespace vrnx
