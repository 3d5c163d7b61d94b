#pragma once

#include "parameters/SimpleParameter.h"

namespace vrnx
{

/** A position from -1 on the left to 1 on the right. Modulation can sweep it from one end to the other. */
class PanParameter : public SimpleParameter
{
public:
    explicit PanParameter (const juce::String& parameterName) : SimpleParameter (parameterName, -1.0, 1.0, 0.0)
    {
        drawsFromOrigin = true;
        minDepth = -2.0f;
        maxDepth = 2.0f;
        setIconName ("pan");
    }
};

} // namespace vrnx
