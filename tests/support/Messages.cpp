#include "support/Messages.h"

namespace vrnx::test
{

bool runUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    return true;
}

void deliverMessages()
{
    // A marker in the queue, not a wait, so that the outcome does not depend on the machine's load.
    constexpr int generations = 8;

    for (int i = 0; i < generations; ++i)
    {
        const auto arrived = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([arrived] { *arrived = true; });
        runUntil ([arrived] { return *arrived; });
    }
}

ChangeCounter::ChangeCounter (juce::ChangeBroadcaster& source) : broadcaster (source)
{
    broadcaster.addChangeListener (this);
}

ChangeCounter::~ChangeCounter()
{
    broadcaster.removeChangeListener (this);
}

int ChangeCounter::take()
{
    deliverMessages();
    return std::exchange (count, 0);
}

} // namespace vrnx::test
