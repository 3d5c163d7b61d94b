#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** Mixed into a container to tell the parameter sliders inside it whether they work as a group, with a popup. */
class ParameterGroup
{
public:
    virtual ~ParameterGroup() = default;

    virtual bool isActive() const { return false; }

    /** The nearest group above the component, or else one that is never active. */
    static ParameterGroup& findFor (const juce::Component*);
};

} // namespace vrnx
