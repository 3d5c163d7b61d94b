/*
 * Applies one pin's gain and delay to samples, either replacing the output or adding to it.
 * Changes to gain, delay or matrix size go through updateActivity, which keeps the matrix's list
 * of active pins in step and resizes the ring.
 */
#include "engine/routing/connections/PinToPin.h"

#include "engine/routing/connections/PinToPinMatrix.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vrnx
{

PinToPin::PinToPin (PinToPinMatrix& owner, int pinRow, int pinColumn) : matrix (owner), row (pinRow), column (pinColumn)
{
}

void PinToPin::setGain (float newGain)
{
    // Going from 0.5 to 0.8 leaves the ring alone, while 0 to 0.5 makes the pin active and starts
    // it empty.
    const auto crossesZero = (gain == 0.0f) != (newGain == 0.0f);
    gain = newGain;

    if (crossesZero)
        updateActivity();

    sendChangeMessage();
}

void PinToPin::setDelay (int numSamples)
{
    delay = std::max (0, numSamples);
    updateActivity();
}

bool PinToPin::isActive() const
{
    return row < matrix.getNumRows() && column < matrix.getNumColumns() && gain != 0.0f;
}

void PinToPin::updateActivity()
{
    if (isActive())
        matrix.activePins.addIfNotAlreadyThere (this);
    else
        matrix.activePins.removeAllInstancesOf (this);

    // An empty ring is how write and add recognise a pin without delay.
    ring.assign (isActive() ? (size_t) delay : 0, 0.0f);
    writeIndex = 0;
}

void PinToPin::write (const float* input, float* output, int numSamples)
{
    if (! ring.empty())
    {
        for (int i = 0; i < numSamples; ++i)
            output[i] = exchangeWithRing (input[i]);
    }
    else if (input != output)
    {
        std::copy_n (input, numSamples, output);
    }

    if (gain != 1.0f)
        juce::FloatVectorOperations::multiply (output, gain, numSamples);
}

void PinToPin::add (const float* input, float* output, int numSamples)
{
    if (! ring.empty())
    {
        for (int i = 0; i < numSamples; ++i)
            output[i] += exchangeWithRing (input[i]) * gain;
    }
    else if (gain != 1.0f)
    {
        juce::FloatVectorOperations::addWithMultiply (output, input, gain, numSamples);
    }
    else
    {
        juce::FloatVectorOperations::add (output, input, numSamples);
    }
}

float PinToPin::exchangeWithRing (float input)
{
    // The old sample is read before it is replaced, so a ring of 3 returns three zeros and then
    // the first input. The ring must not be empty.
    const auto delayed = std::exchange (ring[writeIndex], input);

    if (++writeIndex == ring.size())
        writeIndex = 0;

    return delayed;
}

} // namespace vrnx
