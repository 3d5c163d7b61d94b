#pragma once

#include <juce_events/juce_events.h>

namespace vrnx::test
{

/** Runs the message loop until the condition holds; false if it still does not after the time allowed. */
bool runUntil (const std::function<bool()>& condition, int timeoutMs = 20000);

/** Delivers the messages that are waiting, and those that they post in turn. */
void deliverMessages();

/** Counts the change messages of a broadcaster, which must outlive it. */
class ChangeCounter : private juce::ChangeListener
{
public:
    explicit ChangeCounter (juce::ChangeBroadcaster&);
    ~ChangeCounter() override;

    /** How many have arrived since the last call. Messages that are sent in a row arrive as one. */
    int take();

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

    juce::ChangeBroadcaster& broadcaster;
    int count = 0;
};

} // namespace vrnx::test
