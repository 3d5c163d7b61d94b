/*
 * Measures two pieces of work in alternation and judges the ratio of their medians against a mark.
 * Trials time themselves, by the wall clock or by the thread's processor time, and compare only
 * collects what they return.
 */
#include "Comparison.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vrnx::test
{

namespace
{
double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    // Needs at least one value. An even count gives the upper middle: of four, the third.
    return values[values.size() / 2];
}
} // namespace

double secondsFor (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

double threadSecondsFor (const std::function<void()>& work)
{
    const auto now = []
    {
        timespec time {};
        // Counts the calling thread alone, so work handed to other threads is not seen.
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
        return (double) time.tv_sec + (double) time.tv_nsec * 1.0e-9;
    };

    const auto start = now();
    work();
    return now() - start;
}

void compare (benchmark::State& state, double mark, const Trial& subject, const Trial& reference)
{
    std::vector<double> subjectTimes, referenceTimes;

    for ([[maybe_unused]] auto iteration : state)
    {
        referenceTimes.push_back (reference());
        subjectTimes.push_back (subject());
        state.SetIterationTime (subjectTimes.back());
    }

    const auto ratio = median (subjectTimes) / median (referenceTimes);
    state.counters["ratio"] = ratio;
    state.counters["mark"] = mark;
    // A ratio equal to the mark still passes.
    state.SetLabel (ratio <= mark ? "met" : "MISSED");
}

} // namespace vrnx::test
