#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** A worker of a RoutingWebRenderer, tied to one processor core. It sleeps until it is given a job. */
class RenderingThread : public juce::Thread
{
public:
    using Job = std::function<void()>;

    /** Lets the renderer wait until the last of its busy workers is done. */
    class Countdown
    {
    public:
        void start (int numWorkers) { remaining = numWorkers; }
        void waitUntilDone() { done.wait(); }

        void workerFinished()
        {
            if (--remaining == 0)
                done.signal();
        }

    private:
        std::atomic<int> remaining { 0 };
        juce::WaitableEvent done;
    };

    /** Starts the thread at once. */
    RenderingThread (int core, Countdown&);
    ~RenderingThread() override;

    /** Wakes the worker. The job must live until the countdown is done. */
    void perform (const Job&);

    /** 0, which leaves the choice to the system, for a core that the mask has no bit for. */
    static juce::uint32 getAffinityMaskFor (int core);

private:
    void run() override;

    Countdown& countdown;
    std::atomic<const Job*> job { nullptr };
};

} // namespace vrnx
