#pragma once

#include "parameters/SimpleParameter.h"

namespace vrnx
{

/** A fraction that is shown and typed in per cent. */
class PercentageParameter : public SimpleParameter
{
public:
    PercentageParameter (const juce::String& parameterName,
                         double initialValue,
                         double minimumValue,
                         double maximumValue)
        : SimpleParameter (parameterName, minimumValue, maximumValue, initialValue)
    {
        drawsFromOrigin = true;
        setWheelStepSize ({}, wheelNotches);
    }

    juce::String valueToText (const Parameter* parameter) const override
    {
        return juce::String (parameter->getValue() * 100.0, 2) + "%";
    }

    double getValueForText (const Parameter*, const juce::String& text) const override
    {
        return text.removeCharacters ("%").getDoubleValue() / 100.0;
    }

private:
    static constexpr double wheelNotches = 10.0;
};

} // namespace vrnx
