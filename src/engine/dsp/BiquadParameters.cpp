/*
 * Converts between the values that a band's parameters hold and the type, frequency, quality
 * factor and texts that stand for them. The limits of frequency and gain come from the owning
 * band, so the same value can mean something else in another band. In XML the frequency is in Hz
 * and marked as such: writing lets the base class finish and then replaces its number, while
 * reading puts a position into a copy before the base class sees it.
 */
#include "engine/dsp/BiquadParameters.h"

#include "engine/dsp/BiquadPeakEQCoeffs.h"
#include "parameters/TypedNumber.h"

namespace vrnx
{

namespace
{
struct TypeNames
{
    const char* name;
    const char* tag;
};

// Indexed by the number of the BandType, so the order must stay that of the enum. A new type needs
// its entry here, which also raises the parameter's maximum.
constexpr TypeNames typeNames[] = { { "peak", "pk" },      { "low shelf", "ls" }, { "high shelf", "hs" },
                                    { "band pass", "bp" }, { "low pass", "lp" },  { "high pass", "hp" },
                                    { "notch", "nt" } };
constexpr int numTypes = (int) std::size (typeNames);

TypeNames getNames (BandType type)
{
    // The number may come from a cast and lie outside the enum: 6 gives the notch, 7 gives empty
    // texts.
    return juce::isPositiveAndBelow ((int) type, numTypes) ? typeNames[(int) type] : TypeNames { "", "" };
}

// At 48000 Hz this caps the filter's frequency at 23520 Hz. Only getOmega() applies it; the
// frequency shown and stored is not capped.
constexpr double highestShareOfRate = 0.49;
constexpr double sliderMidPoint = 1000.0;
constexpr auto absoluteAttribute = "absolute";

constexpr double widthBase = 0.1;
// These are the ends of the exponent's range: 0.1^2 is 0.01 and 0.1^-2 is 100.
constexpr double lowestQ = 0.01, highestQ = 100.0;
} // namespace

BandTypeParameter::BandTypeParameter (BiquadPeakEQCoeffs& band)
    : SimpleParameter ("type", 0.0, numTypes - 1, 0.0),
      owner (band)
{
    for (int type = 0; type < numTypes; ++type)
        addOption (std::make_unique<ParameterOption> (typeNames[type].name, type, typeNames[type].tag));
}

juce::String BandTypeParameter::getOptionName (BandType type)
{
    return getNames (type).name;
}

juce::String BandTypeParameter::getOptionTag (BandType type)
{
    return getNames (type).tag;
}

BandType BandTypeParameter::getType() const
{
    return (BandType) juce::roundToInt (getValueInRange());
}

juce::String BandTypeParameter::getName() const
{
    return owner.getName() + "-type";
}

BiquadGainParameter::BiquadGainParameter (BiquadPeakEQCoeffs& band) : DBParameter ("gain", -1.0, 1.0, 0.0), owner (band)
{
    setIconName ("eqGain");
}

juce::String BiquadGainParameter::getName() const
{
    return owner.getName() + "-gain";
}

juce::String BiquadGainParameter::getValueText() const
{
    return juce::String (owner.getGainDB(), 2) + "db";
}

double BiquadGainParameter::getValueForText (const Parameter*, const juce::String& text) const
{
    const auto gainDB = readTypedNumber (text, "db");
    // With a maximum of 12 dB, "6db" gives 0.5. Text without a readable number leaves the value as
    // it is.
    return gainDB.has_value() ? *gainDB / owner.getMaxGainDB() : getValue();
}

BiquadFrequencyParameter::BiquadFrequencyParameter (BiquadPeakEQCoeffs& band)
    : SimpleParameter ("freq", 0.0, 1.0, 0.5),
      owner (band),
      sampleRate (BiquadPeakEQCoeffs::placeholderRate)
{
    setIconName ("eqFreq");
}

double BiquadFrequencyParameter::getMinFrequency() const
{
    return owner.getMinFrequency();
}

double BiquadFrequencyParameter::getMaxFrequency() const
{
    return owner.getMaxFrequency();
}

double BiquadFrequencyParameter::getFrequencyHz() const
{
    // Equal steps of the value multiply the frequency by equal factors. From 20 to 20000 Hz the
    // ratio is 1000, so 0.5 gives 20 * 1000^0.5, about 632 Hz.
    return getMinFrequency() * std::pow (getFrequencyRatio(), getValueInRange());
}

double BiquadFrequencyParameter::getOmega() const
{
    return juce::MathConstants<double>::twoPi * std::min (getFrequencyHz() / sampleRate, highestShareOfRate);
}

double BiquadFrequencyParameter::getValueForFrequency (double hz) const
{
    // A ratio of 1 has the logarithm 0, by which the line below would divide.
    if (getFrequencyRatio() == 1.0)
        return getValue();

    // The inverse of getFrequencyHz(). Zero and negative numbers have no logarithm and give the
    // minimum. A frequency outside the band's range gives a position outside 0 to 1, which is not
    // limited here.
    return hz <= 0.0 ? getMinimum() : std::log (hz / getMinFrequency()) / std::log (getFrequencyRatio());
}

void BiquadFrequencyParameter::prepare (double newSampleRate, int)
{
    // The position stays, but getOmega() now gives another result: 1000 Hz is about 0.131 radians
    // per sample at 48000 Hz and half that at 96000 Hz.
    sampleRate = newSampleRate;
    sendChangeMessage();
}

juce::String BiquadFrequencyParameter::getName() const
{
    return owner.getName() + "-frequency";
}

juce::String BiquadFrequencyParameter::getValueText() const
{
    return juce::String (getFrequencyHz(), 2) + "hz";
}

double BiquadFrequencyParameter::getValueForText (const Parameter*, const juce::String& text) const
{
    const auto frequency = readTypedNumber (text, "hz");
    return frequency.has_value() ? getValueForFrequency (*frequency) : getValue();
}

void BiquadFrequencyParameter::setUpSlider (juce::Slider& slider)
{
    // The middle of a skewed slider must lie strictly inside its range. A slider that runs from 0
    // to 1 therefore keeps its even scale.
    if (slider.getMinimum() < sliderMidPoint && sliderMidPoint < slider.getMaximum())
        slider.setSkewFactorFromMidPoint (sliderMidPoint);
}

void BiquadFrequencyParameter::makeAbsolute (juce::XmlElement& element) const
{
    // The mark tells makeRelative() that the number is in Hz. Without it, the number is read as a
    // position.
    element.setAttribute (absoluteAttribute, 1);
    element.setAttribute (valueAttribute, getFrequencyHz());
}

// The base readers are handed a position, so that a number in Hz never passes through the value or the history.
void BiquadFrequencyParameter::makeRelative (juce::XmlElement& element) const
{
    if (! element.getBoolAttribute (absoluteAttribute))
        return;

    // If the number is missing, the current frequency stands in for it, which leads back to the
    // current position.
    const auto position = getValueForFrequency (element.getDoubleAttribute (valueAttribute, getFrequencyHz()));
    // NaN passes through jlimit unchanged, so it is caught first and the current value kept. Over
    // 20 to 20000 Hz, a stored 40000 Hz gives about 1.1 and is limited to 1.
    element.setAttribute (valueAttribute,
                          std::isnan (position) ? getValue() : juce::jlimit (getMinimum(), getMaximum(), position));
}

std::unique_ptr<juce::XmlElement> BiquadFrequencyParameter::createXml (const juce::String& nameSuffix, int flags) const
{
    auto element = SimpleParameter::createXml (nameSuffix, flags);
    // Must follow the base class, whose number it replaces.
    makeAbsolute (*element);
    return element;
}

void BiquadFrequencyParameter::readFromXml (const juce::XmlElement& xml,
                                            int flags,
                                            juce::UndoManager* undo,
                                            const juce::String& nameSuffix)
{
    // The conversion overwrites an attribute, so it works on a copy and the caller's XML keeps its
    // Hz. The search runs on the copy too, so that the element changed is the one the base reader
    // then finds.
    auto copy = xml;

    if (const auto* element = findXmlFor (copy, nameSuffix))
        makeRelative (const_cast<juce::XmlElement&> (*element));

    SimpleParameter::readFromXml (copy, flags, undo, nameSuffix);
}

void BiquadFrequencyParameter::writeXml (juce::XmlElement& element, int flags)
{
    SimpleParameter::writeXml (element, flags);
    makeAbsolute (element);
}

void BiquadFrequencyParameter::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    auto copy = element;
    makeRelative (copy);
    SimpleParameter::readXml (copy, flags, undo);
}

BiquadWidthParameter::BiquadWidthParameter (BiquadPeakEQCoeffs& band)
    : SimpleParameter ("Q", -2.0, 2.0, 0.0),
      owner (band)
{
    setIconName ("q");
}

double BiquadWidthParameter::getQ() const
{
    return std::pow (widthBase, getValueInRange());
}

juce::String BiquadWidthParameter::getName() const
{
    return owner.getName() + "-width";
}

double BiquadWidthParameter::getValueForText (const Parameter*, const juce::String& text) const
{
    const auto q = readTypedNumber (text);
    // The limits come before the logarithm, so a typed 0 counts as 0.01 and gives 2 instead of an
    // infinite value. A typed 10 gives -1.
    return ! q.has_value() ? getValue() : std::log (juce::jlimit (lowestQ, highestQ, *q)) / std::log (widthBase);
}

} // namespace vrnx
