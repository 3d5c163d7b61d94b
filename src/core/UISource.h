#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** An object that makes its own editor. */
class UISource : public virtual juce::ChangeBroadcaster
{
public:
    virtual std::unique_ptr<juce::Component> createComponent() = 0;
};

} // namespace vrnx
