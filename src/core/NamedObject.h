#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

/** An object with a name that can be shown. It sends a change message when the name changes. */
class NamedObject : public virtual juce::ChangeBroadcaster
{
public:
    virtual juce::String getName() const = 0;
};

} // namespace vrnx
