#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** An object that explains itself with a component, which a HelpRenderer shows. */
class HelpCompSource
{
public:
    virtual ~HelpCompSource() = default;

    virtual std::unique_ptr<juce::Component> createHelpComponent() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (HelpCompSource)
};

} // namespace vrnx
