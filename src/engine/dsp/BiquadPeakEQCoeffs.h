#pragma once

#include "engine/dsp/BiquadParameters.h"

namespace vrnx
{

/** One filter band: its four parameters, and the coefficients that follow from them and from the sample rate.

    It filters nothing itself; a BiquadFilterState or an EQBand does. It is changed under its owner's lock, and
    recalculates on the thread that changed it. Audio code needs no such lock to read the design.
*/
class BiquadPeakEQCoeffs : public ParamaterRecalculator,
                           public ParameterInteractionListener,
                           public virtual SimpleNamableObject
{
public:
    /** The result of one recalculation. */
    struct Design
    {
        BiquadShape shape;
        BiquadCoefficients coefficients;

        /** Differs from that of the design before. */
        unsigned revision = 0;
    };

    /** The rate until the first setSampleRate. */
    static constexpr double placeholderRate = 1000.0;

    /** The band's section of the text table. */
    static constexpr auto textSection = "EQBand";

    explicit BiquadPeakEQCoeffs (BandType initialType);

    BandType getType() const { return getDesign().shape.type; }
    void setType (BandType);

    /** A rate that is not positive, as an unprepared list hands to its items, is ignored. */
    void setSampleRate (double newRate);

    /** Any thread. The design is always whole, never a mix of two. */
    Design getDesign() const;

    /** The revision of the current design, which is cheap enough to ask for at every sample. Any thread. */
    unsigned getRevision() const { return revision.load (std::memory_order_relaxed); }

    virtual double getGainDB() const { return gainParameter.getValueInRange() * getMaxGainDB(); }
    virtual double getMaxGainDB() const { return 15.0; }

    /** The cookbook's A, which is the square root of the gain at the band's peak. */
    virtual double getLinearGain() const { return std::pow (10.0, getGainDB() / 40.0); }

    virtual double getMinFrequency() const { return lowestAudibleFrequency; }
    virtual double getMaxFrequency() const { return highestAudibleFrequency; }
    virtual double getQ() const { return widthParameter.getQ(); }
    double getOmega() const { return frequencyParameter.getOmega(); }

    /** The gain of the current coefficients for a frequency in Hz, were they run at that rate. */
    double getMagnitudeAt (double frequency, double rate) const;

    /** Silence gives -1000. */
    static double toDecibels (double magnitude);

    /** The number of the type that the user chose, or -1. The band may be gone by the time this returns. */
    int showTypeMenu() const;

    void recalculate (Parameter* changed) override;

    /** A drag on the gain or on the width begins a change of both, so that one gesture can move the two. */
    void interactionStarted (Parameter*, const juce::MouseEvent&) override;

    BandTypeParameter typeParameter { *this };
    BiquadGainParameter gainParameter { *this };
    BiquadFrequencyParameter frequencyParameter { *this };
    BiquadWidthParameter widthParameter { *this };

protected:
    static constexpr double lowestAudibleFrequency = 20.0, highestAudibleFrequency = 20000.0;

    virtual void updateIconNames();

private:
    BiquadShape calculateShape() const;
    void updateDesign();

    double sampleRate = placeholderRate;

    // Held for no longer than it takes to copy the design.
    juce::SpinLock designLock;
    Design design;
    std::atomic<unsigned> revision { 0 };

    JUCE_DECLARE_NON_COPYABLE (BiquadPeakEQCoeffs)
};

} // namespace vrnx
