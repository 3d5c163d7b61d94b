#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

class MultiClientTimerClient;

/** One timer for many clients. They share its ownership, so it runs only while there are any. */
class MultiClientTimer : public juce::Timer,
                         public std::enable_shared_from_this<MultiClientTimer>
{
public:
    static constexpr int intervalMs = 35;

    MultiClientTimer();
    ~MultiClientTimer() override;

    /** The timer of the clients that name none. */
    static std::shared_ptr<MultiClientTimer> getDefault() { return getShared<MultiClientTimer>(); }

    void addClient (MultiClientTimerClient&);
    void removeClient (MultiClientTimerClient&);

    /** Calls the clients that want it, from the newest to the oldest. They may delete themselves, or each other. */
    void timerCallback() override;

protected:
    /** The process-wide timer of a class, made anew when nobody holds the last one. */
    template <typename TimerType>
    static std::shared_ptr<TimerType> getShared()
    {
        static juce::CriticalSection creationLock;
        static std::weak_ptr<TimerType> instance;

        const juce::ScopedLock creating (creationLock);
        auto timer = instance.lock();

        if (timer == nullptr)
            instance = timer = std::make_shared<TimerType>();

        return timer;
    }

private:
    juce::CriticalSection lock;
    juce::Array<MultiClientTimerClient*> clients;
};

/** Is called by a MultiClientTimer for as long as it lives. Made, called and deleted on the message thread. */
class MultiClientTimerClient
{
public:
    /** Null stands for the default timer. */
    explicit MultiClientTimerClient (std::shared_ptr<MultiClientTimer> timerToJoin = nullptr);
    virtual ~MultiClientTimerClient();

    virtual bool wantsTimerCallback() const { return true; }
    virtual void timerCallback() = 0;

private:
    const std::shared_ptr<MultiClientTimer> timer;

    JUCE_DECLARE_NON_COPYABLE (MultiClientTimerClient)
};

} // namespace vrnx
