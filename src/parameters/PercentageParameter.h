/*
 * Stores a fraction and converts only in its texts: 0.25 is shown as "25.00%", and typing "25%" or
 * "25" gives 0.25. The bounds and the initial value are therefore fractions too.
 */
#pragma once

#include "parameters/SimpleParameter.h"
#include "parameters/TypedNumber.h"

namespace vrnx
{

/** A fraction that is shown and typed in per cent. */
class PercentageParameter : public SimpleParameter
{
public:
    // The initial value comes before the bounds here, but after them in SimpleParameter.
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

    double getValueForText (const Parameter* parameter, const juce::String& text) const override
    {
        const auto percent = readTypedNumber (text.removeCharacters ("%"));
        // Text that holds no number gives back the current value.
        return percent.has_value() ? *percent / 100.0 : parameter->getValue();
    }

private:
    static constexpr double wheelNotches = 10.0;
};

} // namespace vrnx
