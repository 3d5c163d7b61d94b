#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

class ClassMessageBroadcaster;

/** Hears the messages of a ClassMessageBroadcaster. */
class ClassMessageListener
{
public:
    virtual ~ClassMessageListener() = default;

    virtual void classMessageReceived (ClassMessageBroadcaster* sender, int message) = 0;
};

/** Sends numbered messages to its listeners, at once and on the sender's thread. Each class numbers its own. */
class ClassMessageBroadcaster
{
public:
    void addClassListener (ClassMessageListener* listener) { classListeners.addIfNotAlreadyThere (listener); }
    void removeClassListener (ClassMessageListener* listener) { classListeners.removeAllInstancesOf (listener); }

    /** Calls the listeners from the newest to the oldest. They may remove themselves, or each other, meanwhile. */
    void sendClassMessage (int message);

    /** Swallows that many of the messages to come. */
    void skipNextMessages (int count) { messagesToSkip += count; }

private:
    juce::Array<ClassMessageListener*> classListeners;
    int messagesToSkip = 0;
};

} // namespace vrnx
