#pragma once

#include "parameters/SimpleParameter.h"
#include "parameters/TypedNumber.h"

namespace vrnx
{

/** A level in decibels. Its audio value is the linear gain, which modulation scales. */
class DBParameter : public SimpleParameter
{
public:
    DBParameter (const juce::String& parameterName, double minimumDB, double maximumDB, double initialDB);

    /** Any thread. */
    double getGain() const { return gain; }
    void setGain (double linear) { setValue (20.0 * std::log10 (linear)); }

    juce::String valueToText (const Parameter*) const override;
    double getValueForText (const Parameter* parameter, const juce::String& text) const override
    {
        return readTypedNumber (text, "db").value_or (parameter->getValue());
    }

protected:
    void updateCurrentValue (double newValue) override;

private:
    std::atomic<double> gain { 1.0 };
};

} // namespace vrnx
