#include "frame/BorrowedMessageThread.h"

#include <thread>

namespace vrnx
{

BorrowedMessageThread::BorrowedMessageThread (int patienceMs)
{
    if (gained || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        return;

    lock = std::make_shared<juce::MessageManager::Lock>();

    if (patienceMs == waitAsLongAsItTakes)
    {
        gained = lock->tryEnter();
        return;
    }

    // The lock has no timeout: only another thread can end the wait for it.
    juce::WaitableEvent waitIsOver;
    std::thread watchdog (
        [&]
        {
            if (! waitIsOver.wait (patienceMs))
                lock->abort();
        });

    gained = lock->tryEnter();
    waitIsOver.signal();
    watchdog.join();
}

BorrowedMessageThread::~BorrowedMessageThread()
{
    if (lock == nullptr)
        return;

    lock->exit();

    // The message thread may still be inside the call that granted the lock, so it is the one to delete it.
    juce::MessageManager::callAsync ([spent = std::move (lock)] {});
}

} // namespace vrnx
