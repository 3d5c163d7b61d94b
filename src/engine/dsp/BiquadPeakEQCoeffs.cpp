/*
 * Gathers a band's four parameters into one design, which filters on other threads can pick up.
 * The band is the recalculator of each parameter; recalculate() works out the shape and its
 * coefficients and stores them under a spin lock with a new revision. BiquadFilterState compares
 * that revision with the one it holds and fetches a copy when they differ.
 */
#include "engine/dsp/BiquadPeakEQCoeffs.h"

#include "frame/Translate.h"
#include "ui/Dialogs.h"

namespace vrnx
{

namespace
{
enum TextId
{
    gainText = 0,
    frequencyText = 1,
    widthText = 2,
    typeText = 5
};

constexpr int nominalBlockSize = 513;
// Zero has no finite logarithm, so magnitudes this small are given a fixed level.
constexpr double silentMagnitude = 9e-51, silentDecibels = -1000.0;

bool isShelf (BandType type)
{
    return type == BandType::lowShelf || type == BandType::highShelf;
}

bool hasGain (BandType type)
{
    return type == BandType::peak || isShelf (type);
}
} // namespace

BiquadPeakEQCoeffs::BiquadPeakEQCoeffs (BandType initialType)
{
    setName ("EQBand");
    typeParameter.setValue ((double) initialType);

    const auto adopt = [this] (Parameter& parameter, TextId text)
    {
        parameter.setUnit (Translate::translateById (textSection, text));
        parameter.setRecalculator (this);
    };

    adopt (typeParameter, typeText);
    adopt (gainParameter, gainText);
    adopt (frequencyParameter, frequencyText);
    adopt (widthParameter, widthText);

    gainParameter.addInteractionListener (this);
    widthParameter.addInteractionListener (this);
    // The design has to be built once here, since the filters may ask for it before any parameter
    // changes.
    updateDesign();
}

void BiquadPeakEQCoeffs::setType (BandType newType)
{
    if (newType != getType())
        typeParameter.setValue ((double) newType);
}

void BiquadPeakEQCoeffs::setSampleRate (double newRate)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative rates.
    if (newRate == sampleRate || ! (newRate > 0.0))
        return;

    sampleRate = newRate;
    // Comes before recalculate(), because the new design takes its omega from this parameter's
    // rate.
    frequencyParameter.prepare (sampleRate, nominalBlockSize);
    recalculate (nullptr);
}

BiquadPeakEQCoeffs::Design BiquadPeakEQCoeffs::getDesign() const
{
    // Copying under the lock keeps shape, coefficients and revision from the same update.
    const juce::SpinLock::ScopedLockType guard (designLock);
    return design;
}

void BiquadPeakEQCoeffs::recalculate (Parameter*)
{
    updateDesign();
    updateIconNames();
}

BiquadShape BiquadPeakEQCoeffs::calculateShape() const
{
    const auto type = typeParameter.getType();

    // A type that has no gain keeps the last A, so that turning the idle gain starts no glide.
    const auto a = hasGain (type) ? getLinearGain() : getDesign().shape.a;

    // A shelf takes its quality factor from A alone, so the width has no effect on it: an A of 2
    // gives sqrt (4) = 2.
    return { type, getOmega(), a, isShelf (type) ? std::sqrt (2.0 * a) : getQ() };
}

void BiquadPeakEQCoeffs::updateDesign()
{
    // Must run before the lock is taken: calculateShape() may call getDesign(), which takes the
    // same lock, and a juce::SpinLock is not re-entrant. It also keeps the lock short for the
    // threads that wait on it.
    const auto shape = calculateShape();
    const auto coefficients = BiquadCoefficients::design (shape);

    const juce::SpinLock::ScopedLockType guard (designLock);
    design = { shape, coefficients, ++revision };
}

void BiquadPeakEQCoeffs::updateIconNames()
{
    const auto type = getType();
    const auto tag = BandTypeParameter::getOptionTag (type);

    frequencyParameter.setIconName (tag + "-freq");
    gainParameter.setIconName (hasGain (type) ? tag + "-gain" : "empty");
}

double BiquadPeakEQCoeffs::getMagnitudeAt (double frequency, double rate) const
{
    // The coefficients know only radians per sample, so the rate must be the one they were
    // designed for.
    return getDesign().coefficients.getMagnitudeAt (juce::MathConstants<double>::twoPi * frequency / rate);
}

double BiquadPeakEQCoeffs::toDecibels (double magnitude)
{
    return magnitude < silentMagnitude ? silentDecibels : 20.0 * std::log10 (magnitude);
}

int BiquadPeakEQCoeffs::showTypeMenu() const
{
    juce::PopupMenu menu;
    typeParameter.addOptionsToMenu (menu, 0);
    return Dialogs::showMenu (menu) - 1;
}

void BiquadPeakEQCoeffs::interactionStarted (Parameter* parameter, const juce::MouseEvent&)
{
    if (parameter == &gainParameter)
        widthParameter.rememberNormalisedValue();
    else if (parameter == &widthParameter)
        gainParameter.rememberNormalisedValue();
}

} // namespace vrnx
