#pragma once

#include "parameters/Parameter.h"

namespace vrnx
{

/** An object that exposes its parameters by index. */
class ParameterSource
{
public:
    virtual ~ParameterSource() = default;

    virtual int getNumParameters() const = 0;

    /** Null when out of range. */
    virtual Parameter* getParameter (int index) const = 0;

    juce::Array<Parameter*> getAllParameters() const;
    Parameter* findParameterById (const juce::Uuid&) const;
};

} // namespace vrnx
