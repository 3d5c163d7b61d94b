#include "parameters/DeZipper.h"

namespace vrnx
{

DeZipper::DeZipper()
{
    speed.setIconName ("clock");
    speed.setRecalculator (this);
}

void DeZipper::setSampleRate (double newRate)
{
    sampleRate = newRate;
    recalculate (nullptr);
}

void DeZipper::setSpeed (double newSpeed)
{
    if (sampleRate <= 0.0)
        return;

    // Beyond 1 the running value would overshoot and swing, as it does below the reference rate at full speed. At 1
    // it follows its input at once, which is as fast as a smoother can be.
    c = juce::jlimit (0.0, 1.0, referenceRate / sampleRate * newSpeed * newSpeed);
    a = 1.0 - c;
}

} // namespace vrnx
