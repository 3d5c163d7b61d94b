/*
 * Keeps a linear gain, as a double and as the float audio value, in step with a level in decibels.
 */
#include "parameters/DBParameter.h"

namespace vrnx
{

DBParameter::DBParameter (const juce::String& parameterName, double minimumDB, double maximumDB, double initialDB)
    : SimpleParameter (parameterName, minimumDB, maximumDB, initialDB)
{
    drawsFromOrigin = true;
    setIconName ("volume");
    setModulationFlags (false);
    // While the base constructor runs, a virtual call cannot reach this override, so the gain for
    // the initial level is computed here.
    DBParameter::updateCurrentValue (getValue());
}

juce::String DBParameter::valueToText (const Parameter* parameter) const
{
    return juce::String (parameter->getValue(), 2) + "db";
}

void DBParameter::updateCurrentValue (double newValue)
{
    SimpleParameter::updateCurrentValue (newValue);
    // 0 dB gives 1, 20 dB gives 10, and -20 dB gives 0.1.
    gain = std::pow (10.0, getValue() / 20.0);
    audioValue = (float) gain;
}

} // namespace vrnx
