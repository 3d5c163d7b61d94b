#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

/** Holds the message thread still while it exists, so that one of the host's threads can act in its place.

    A host's message thread may be waiting for the very thread that asks, so where there is another way this gives up
    after a while instead of deadlocking. On the message thread, or where it is already held, it does nothing. Take it
    before any other lock.
*/
class BorrowedMessageThread
{
public:
    static constexpr int usualPatienceMs = 2000;

    /** For what can only be done on the message thread: deleting an instance. */
    static constexpr int waitAsLongAsItTakes = -1;

    explicit BorrowedMessageThread (int patienceMs = usualPatienceMs);
    ~BorrowedMessageThread();

    /** False if the message thread did not answer in time. */
    bool wasGained() const { return gained; }

private:
    std::shared_ptr<juce::MessageManager::Lock> lock;
    bool gained = juce::MessageManager::existsAndIsLockedByCurrentThread();

    JUCE_DECLARE_NON_COPYABLE (BorrowedMessageThread)
};

} // namespace vrnx
