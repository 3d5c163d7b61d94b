/*
 * Four parameters are turned into a factor, a number of octaves and a filter type, which renderers
 * read when they are told of a change. A change of ratio, type or minimum rate leads through
 * parameterChanged to update, which stores the derived values and then calls the listeners, all
 * under the lock. A new host rate calls them too. The XML holds the parameters' values, not the
 * derived ones.
 */
#include "engine/dsp/MultiOverSampler.h"

#include "frame/Translate.h"
#include "parameters/views/ParameterPropertyComp.h"

namespace vrnx
{

namespace
{
constexpr int highestRatio = 6;
constexpr double lowestMinRate = 20000.0, highestMinRate = 1000000.0;

// Enough to take 8 kHz to the highest minimum rate. Without a limit, an absurd host rate would exhaust the memory.
constexpr double highestFactor = 128.0;

constexpr auto textSection = "OverSampler";

// The numbers are the ids given to translateById, so the order matters.
enum SettingTextId
{
    minRateText,
    ratioText,
    filterTypeText,
    syncText
};

// These names are part of the stored documents; renaming one would make older documents fall back
// to the defaults in readXml.
constexpr auto minRateAttribute = "minRate";
constexpr auto ratioAttribute = "ratio";
constexpr auto modeAttribute = "mode";
} // namespace

MultiOverSampler::MultiOverSampler (int numTaps)
    : ratio ("ratio", 0.0, highestRatio, 0.0),
      type ("type", polyphase, linearPhase, polyphase),
      minRate ("minRate", lowestMinRate, highestMinRate, lowestMinRate),
      taps (numTaps)
{
    setName ("Oversampler");

    for (int exponent = 0; exponent <= highestRatio; ++exponent)
        ratio.addOption (std::make_unique<ParameterOption> ("x" + juce::String (1 << exponent), exponent));

    type.addOption (std::make_unique<ParameterOption> ("polyphase", polyphase));
    type.addOption (std::make_unique<ParameterOption> ("linearphase", linearPhase));
    // Set before the listeners are attached, so that update first runs at the end of the
    // constructor, when all is set up.
    setFilterType (linearPhase);

    const auto adopt = [this] (Parameter& parameter, const char* displayName, SettingTextId text)
    {
        parameter.setDisplayName (displayName);
        parameter.setUnit (Translate::translateById (textSection, text));
        parameter.addListener (this);
    };

    adopt (ratio, "oversampling ratio", ratioText);
    adopt (type, "oversampling filter type", filterTypeText);
    adopt (minRate, "minimum sample rate", minRateText);
    // The sync switch gets no listener here: it takes effect when a renderer next asks for the
    // sampler in force.
    sync.setUnit (Translate::translateById (textSection, syncText));

    update();
}

void MultiOverSampler::update()
{
    const juce::ScopedLock guard (lock);

    filterType = (FilterType) juce::roundToInt (type.getValueInRange());
    // The larger demand wins, and need not be a power of two. A ratio of x2 and a minimum that
    // needs 3 give factor 3 and 1 octave.
    factor = std::max (1 << juce::roundToInt (ratio.getValueInRange()), getFactorForMinimumRate());
    octaves = juce::findHighestSetBit ((juce::uint32) factor.load());
    // Comes last, as listeners read the values stored above. They may lock again on this thread,
    // because a juce::CriticalSection is re-entrant.
    tellListeners();
}

int MultiOverSampler::getFactorForMinimumRate() const
{
    // The host rate is 0 until setSampleRate is called, and must not be divided by.
    if (hostRate > 0.0 && minRate.getValue() > hostRate)
        return (int) std::min (minRate.getValue() / hostRate + 1.0, highestFactor);

    return 1;
}

void MultiOverSampler::setSampleRate (double newHostRate)
{
    const juce::ScopedLock guard (lock);

    hostRate = newHostRate;
    tellListeners();
}

// The caller holds the lock. The loop walks the array itself, so a listener must not add or remove
// listeners from its callback.
void MultiOverSampler::tellListeners()
{
    for (auto* listener : listeners)
        listener->overSampledRateChanged (factor * hostRate);
}

void MultiOverSampler::addListener (Listener* listener)
{
    const juce::ScopedLock guard (lock);
    listeners.addIfNotAlreadyThere (listener);
}

void MultiOverSampler::removeListener (Listener* listener)
{
    const juce::ScopedLock guard (lock);
    listeners.removeAllInstancesOf (listener);
}

void MultiOverSampler::setMaster (MultiOverSampler* newMaster)
{
    master = newMaster;

    if (master != nullptr)
        sync.setDisplayName ("same as: " + master->getName());
}

PropertySource::Rows MultiOverSampler::getPropertyComponents (void*)
{
    Rows rows;

    // Without a master the switch would do nothing, so it gets no row.
    if (master != nullptr)
        rows.push_back (std::make_unique<ParameterPropertyComp> (sync));

    for (auto* parameter : { &ratio, &type, &minRate })
        rows.push_back (std::make_unique<ParameterPropertyComp> (*parameter));

    return rows;
}

void MultiOverSampler::writeXml (juce::XmlElement& element, int)
{
    element.setAttribute (minRateAttribute, minRate.getValue());
    // The exponent is stored, not the factor: x8 is written as 3.
    element.setAttribute (ratioAttribute, juce::roundToInt (ratio.getValueInRange()));
    element.setAttribute (modeAttribute, getFilterType());
}

void MultiOverSampler::readXml (const juce::XmlElement& element, int, juce::UndoManager*)
{
    // A missing ratio reads as exponent 1, which is x2, though a new sampler starts at x1. Values
    // are set one by one, so listeners can be told of a mix of old and new settings in between.
    ratio.setValue (element.getIntAttribute (ratioAttribute, 1));
    type.setValue (element.getIntAttribute (modeAttribute, linearPhase));
    minRate.setValue (element.getDoubleAttribute (minRateAttribute));
}

} // namespace vrnx
