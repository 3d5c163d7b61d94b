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

    c = referenceRate / sampleRate * newSpeed * newSpeed;
    a = 1.0 - c;
}

} // namespace vrnx
