#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace vrnx::test
{

/** Does some work, and returns the seconds that the part of it which counts has taken. */
using Trial = std::function<double()>;

double secondsFor (const std::function<void()>& work);

/** The processor time that this thread spends on the work, without the waits in between, as while messages arrive. */
double threadSecondsFor (const std::function<void()>& work);

/** Reports the subject's time, its "ratio" to the reference's, and the "mark" that the ratio should stay below.

    The two run in turns and their medians are compared, so that whatever else the machine does weighs on both alike.
    Register the benchmark with UseManualTime.
*/
void compare (benchmark::State&, double mark, const Trial& subject, const Trial& reference);

} // namespace vrnx::test
