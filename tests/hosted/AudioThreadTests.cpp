#include "host/StateDocument.h"
#include "hosted/HostedTest.h"

#include <future>

namespace vrnx::test
{
namespace
{

VRNX_TEST_BOTH_INTERFACES (HostThreads);

TEST_P (HostThreads, StatesAreSavedAndRestoredWhileAudioRuns)
{
    const std::array samples { writeTones ("a.wav"), writeTones ("b.flac") };
    const auto plugin = loadWithSample (samples[0]);
    std::atomic<bool> stopped { false };

    auto audioThread = std::async (std::launch::async,
                                   [&]
                                   {
                                       auto peak = 0.0f;

                                       do
                                           peak = std::max (peak, getPeak (sweep (*plugin)));
                                       while (! stopped);

                                       return peak;
                                   });

    for (size_t round = 1; round <= 10; ++round)
    {
        host::StateDocument state (plugin->getState());
        EXPECT_EQ (state.getSamplePath(), samples[(round - 1) % 2].getFullPathName());

        state.setSample (samples[round % 2], 0.05 * (double) round);
        plugin->setState (state.toBlock());
    }

    stopped = true;
    EXPECT_LT (audioThread.get(), 1.5f);
    EXPECT_GT (getPeak (sweep (*plugin)), 0.4f);
}

} // namespace
} // namespace vrnx::test
