#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

/** Sends on, as its own, every change message that it hears. */
class ChangeTransporter : public juce::ChangeListener,
                          public juce::ChangeBroadcaster
{
public:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { sendChangeMessage(); }
};

} // namespace vrnx
