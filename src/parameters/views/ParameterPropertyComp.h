#pragma once

#include "parameters/views/ParameterSlider.h"

namespace vrnx
{

/** A row of a property panel that edits one parameter. */
class ParameterPropertyComp : public juce::PropertyComponent
{
public:
    explicit ParameterPropertyComp (Parameter& parameter)
        : PropertyComponent (parameter.getDisplayName(), rowHeight),
          slider (&parameter, parameter.getDisplayName(), true)
    {
        addAndMakeVisible (slider);
    }

    /** The slider follows the parameter by itself. */
    void refresh() override {}

private:
    static constexpr int rowHeight = 20;

    ParameterSlider slider;
};

} // namespace vrnx
