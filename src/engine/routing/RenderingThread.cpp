#include "engine/routing/RenderingThread.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vrnx
{

namespace
{
constexpr int noTimeLimit = -1;
}

RenderingThread::RenderingThread (int core, Countdown& countdownToReportTo)
    : juce::Thread ("worker thread cpu:" + juce::String (core)),
      countdown (countdownToReportTo)
{
    setAffinityMask (getAffinityMaskFor (core));
    startThread (Priority::highest);
}

RenderingThread::~RenderingThread()
{
    // JUCE kills a thread that overruns a time limit, and on a busy machine even an idle one may.
    stopThread (noTimeLimit);
}

juce::uint32 RenderingThread::getAffinityMaskFor (int core)
{
    return juce::isPositiveAndBelow (core, std::numeric_limits<juce::uint32>::digits) ? 1u << core : 0u;
}

void RenderingThread::perform (const Job& newJob)
{
    job = &newJob;
    notify();
}

void RenderingThread::run()
{
    const juce::ScopedNoDenormals noDenormals;

    while (! threadShouldExit())
    {
        if (const auto* current = job.exchange (nullptr))
        {
            (*current)();
            countdown.workerFinished();
        }

        wait (noTimeLimit);
    }
}

} // namespace vrnx
