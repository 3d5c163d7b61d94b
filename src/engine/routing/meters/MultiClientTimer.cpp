/*
 * Calls many clients from one timer that they own together. A client joins in its constructor and
 * leaves in its destructor, before it gives up its share of the timer.
 */
#include "engine/routing/meters/MultiClientTimer.h"

#include "core/Backwards.h"

namespace vrnx
{

MultiClientTimer::MultiClientTimer()
{
    startTimer (intervalMs);
}

MultiClientTimer::~MultiClientTimer()
{
    stopTimer();
}

void MultiClientTimer::addClient (MultiClientTimerClient& client)
{
    const juce::ScopedLock changing (lock);
    clients.addIfNotAlreadyThere (&client);
}

void MultiClientTimer::removeClient (MultiClientTimerClient& client)
{
    const juce::ScopedLock changing (lock);
    clients.removeAllInstancesOf (&client);
}

void MultiClientTimer::timerCallback()
{
    // The last client may delete itself during the loop and give up the timer with it. This share
    // is declared before the lock, so the lock is released before the timer can go.
    const auto keptAlive = weak_from_this().lock();
    const juce::ScopedLock calling (lock);

    // The loop runs over a copy, since callbacks can change the list, and the check against the
    // real list skips clients deleted meanwhile.
    for (auto* client : backwards (juce::Array<MultiClientTimerClient*> (clients)))
        if (clients.contains (client) && client->wantsTimerCallback())
            client->timerCallback();
}

MultiClientTimerClient::MultiClientTimerClient (std::shared_ptr<MultiClientTimer> timerToJoin)
    : timer (timerToJoin != nullptr ? std::move (timerToJoin) : MultiClientTimer::getDefault())
{
    timer->addClient (*this);
}

MultiClientTimerClient::~MultiClientTimerClient()
{
    timer->removeClient (*this);
}

} // namespace vrnx
