/*
 * Represents a switch as a number from 0 to 1 with two named options, off at 0 and on at 1.
 */
#pragma once

#include "parameters/SimpleParameter.h"

namespace vrnx
{

/** A switch. */
class OnOffParameter : public SimpleParameter
{
public:
    OnOffParameter (const juce::String& parameterName, bool on)
        : SimpleParameter (parameterName, 0.0, 1.0, on ? 1.0 : 0.0)
    {
        addOption (std::make_unique<ParameterOption> ("off", 0.0));
        addOption (std::make_unique<ParameterOption> ("on", 1.0));
    }

    // Values between the options count as on, so 0.3 is on.
    bool isOn() const { return getValue() > 0.0; }
    void setOn (bool on) { setValue (on ? 1.0 : 0.0); }
};

} // namespace vrnx
