#pragma once

#include "core/PropertySource.h"
#include "parameters/OnOffParameter.h"

namespace vrnx
{

/** The oversampling settings of an effect. With the host's rate they give a factor, which its renderers resample by.

    Settings change on any thread, under the sampler's lock, and listeners are told under it. Whoever runs a renderer
    holds that lock for the block.
*/
class MultiOverSampler : public virtual XmlAble,
                         public PropertySource,
                         public virtual SimpleNamableObject,
                         private Parameter::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The factor times the host's rate: 0 while that is not known. */
        virtual void overSampledRateChanged (double newRate) = 0;
    };

    /** Does the resampling. See engine/dsp/OverSamplingRenderer.h. */
    class Renderer;

    /** The numbers are stored in documents. */
    enum FilterType
    {
        polyphase,
        linearPhase
    };

    /** The linear-phase filter spans this many samples at the host's rate. The number must be even. */
    explicit MultiOverSampler (int numTaps);

    /** The exponent of the factor: 3 for x8. */
    void setRatio (int exponent) { ratio.setValue (exponent); }
    void setFilterType (FilterType newType) { type.setValue (newType); }

    /** Keeps the factor: the minimum rate is only compared with the new rate at the next update. */
    void setSampleRate (double newHostRate);

    /** Derives the factor from the parameters. A change of any of them does this. */
    void update();

    double getHostRate() const { return hostRate; }
    int getFactor() const { return factor; }
    int getTaps() const { return taps; }
    FilterType getFilterType() const { return filterType; }

    /** The number of 2:1 stages that fit into the factor. */
    int getOctaves() const { return octaves; }

    /** What renderers really multiply the rate by. The polyphase filter rounds the factor down to a power of two. */
    int getRenderedFactor() const { return filterType == polyphase ? 1 << octaves : factor.load(); }

    /** At the host's rate, for the way up and down again. */
    int getLatencySamples() const { return octaves > 0 && filterType == linearPhase ? taps : 0; }

    /** The sampler whose settings take the place of these while "sync" is on. */
    void setMaster (MultiOverSampler*);
    MultiOverSampler* getMaster() const { return master; }
    bool isSynced() const { return master != nullptr && sync.isOn(); }

    /** The master while synced, else this sampler. */
    MultiOverSampler& getSamplerInForce() { return isSynced() ? *master : *this; }

    void addListener (Listener*);
    void removeListener (Listener*);

    const juce::CriticalSection& getLock() const { return lock; }

    juce::String getSectionName() const override { return getName(); }
    Rows getPropertyComponents (void* context) override;

    juce::String getStaticTypeName() const override { return "MultiOverSampler"; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    SimpleParameter ratio, type, minRate;
    OnOffParameter sync { "sync", false };

private:
    void parameterChanged (Parameter*) override { update(); }

    int getFactorForMinimumRate() const;
    void tellListeners();

    juce::CriticalSection lock;
    juce::Array<Listener*> listeners;

    const int taps;
    std::atomic<int> octaves { 0 }, factor { 1 };
    std::atomic<FilterType> filterType { linearPhase };
    std::atomic<double> hostRate { 0.0 };

    juce::WeakReference<MultiOverSampler> master;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MultiOverSampler)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiOverSampler)
};

} // namespace vrnx
