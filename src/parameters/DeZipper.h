#pragma once

#include "parameters/PercentageParameter.h"

namespace vrnx
{

/** The coefficients of a one-pole smoother, and a place for its running value. The owner does the smoothing. */
class DeZipper : public ParamaterRecalculator
{
public:
    DeZipper();

    void setSampleRate (double newRate);

    /** Computes the coefficients for a speed, leaving the parameter as it is. At a rate of 0 they are kept. */
    void setSpeed (double newSpeed);

    void recalculate (Parameter*) override { setSpeed (speed.getValue()); }

    /** At a speed of 0 smoothing counts as switched off. */
    bool isSmoothing() const { return a != 1.0; }

    PercentageParameter speed { "speed", 0.0, 0.0, 1.0 };

    /** The weights of the running value and of the input, each from 0 to 1. They add up to 1. */
    std::atomic<double> a { 1.0 }, c { 0.0 };

    double value = 0.0;

private:
    static constexpr double referenceRate = 44100.0;

    double sampleRate = referenceRate;
};

} // namespace vrnx
