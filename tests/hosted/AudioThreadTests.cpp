#include "host/EditorWindow.h"
#include "host/StateDocument.h"
#include "hosted/HostedTest.h"
#include "support/Messages.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <future>

namespace vrnx::test
{
namespace
{

VRNX_TEST_BOTH_INTERFACES (HostThreads);

/** Makes a call on this thread, except that VST 3 allows any but rendering only on the message thread. */
void callAsHost (Interface through, std::function<void()> call)
{
    if (through == Interface::vst2)
        return call();

    const auto invoke = [] (void* function) -> void*
    {
        (*static_cast<std::function<void()>*> (function))();
        return nullptr;
    };

    juce::MessageManager::getInstance()->callFunctionOnMessageThread (invoke, &call);
}

/** Gives each job a thread, and runs the message loop until they are done. */
void runSideBySide (const std::vector<std::function<void()>>& jobs)
{
    std::vector<std::future<void>> threads;

    for (const auto& job : jobs)
        threads.push_back (std::async (std::launch::async, job));

    // Giving up would help nobody: a thread that hangs cannot be joined, and the test's own time limit tells of it.
    for (auto& thread : threads)
    {
        while (! runUntil ([&] { return thread.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }))
            continue;

        thread.get();
    }
}

/** Plays blocks on one thread while another changes the set-up round after round, and a third, if given, does its job
    over and over meanwhile. However the threads are scheduled, the changes go on until many blocks have come. */
void playWhileChanging (const std::function<void()>& playBlock,
                        const std::function<void (int round)>& change,
                        const std::function<void()>& alsoMeanwhile = nullptr)
{
    constexpr int leastRounds = 40, leastBlocksMeanwhile = 400;
    std::atomic<bool> stopped { false };
    std::atomic<int> numBlocksPlayed { 0 };

    std::vector<std::function<void()>> jobs {
        [&]
        {
            do
            {
                playBlock();
                ++numBlocksPlayed;
            } while (! stopped);
        },
        [&]
        {
            const auto blocksBefore = numBlocksPlayed.load();

            for (int round = 0; round < leastRounds || numBlocksPlayed - blocksBefore < leastBlocksMeanwhile; ++round)
                change (round);

            stopped = true;
        },
    };

    if (alsoMeanwhile != nullptr)
        jobs.push_back (
            [&]
            {
                while (! stopped)
                    alsoMeanwhile();
            });

    runSideBySide (jobs);
}

TEST_P (HostThreads, StatesAreSavedAndRestoredWhileAudioRunsWithOrWithoutTheEditor)
{
    const std::array samples { writeTones ("a.wav"), writeTones ("b.flac") };
    const auto plugin = loadWithSample (samples[0]);
    std::atomic<bool> stopped { false };
    size_t numRounds = 10;

    const auto play = [&]
    {
        do
            EXPECT_LT (getPeak (sweep (*plugin)), 1.5f);
        while (! stopped);
    };

    const auto saveAndRestore = [&]
    {
        for (size_t round = 1; round <= numRounds; ++round)
            callAsHost (GetParam(),
                        [&]
                        {
                            host::StateDocument state (plugin->getState());
                            EXPECT_EQ (state.getSamplePath(), samples[(round - 1) % 2].getFullPathName());

                            state.setSample (samples[round % 2], 0.05 * (double) round);
                            plugin->setState (state.toBlock());
                        });

        stopped = true;
    };

    runSideBySide ({ play, saveAndRestore });

    // JUCE's VST 2 host holds up its message thread during a call, so each takes until the plug-in stops waiting for it.
    numRounds = GetParam() == Interface::vst2 ? 2 : 10;

    const host::EditorWindow window (*plugin);
    letEditorRun();
    stopped = false;
    runSideBySide ({ play, saveAndRestore });

    EXPECT_TRUE (playsTones (*plugin));
}

TEST_P (HostThreads, InstancesOnThreadsOfTheirOwnTakeUpAndLetGoOfOneFile)
{
    const auto sample = writeTones();
    std::vector<std::function<void()>> jobs;

    for (int i = 0; i < 4; ++i)
        jobs.push_back (
            [&, plugin = std::shared_ptr (load())]
            {
                for (int round = 0; round < 10; ++round)
                {
                    const auto hasSample = round % 2 == 0;

                    callAsHost (GetParam(),
                                [&]
                                {
                                    plugin->setState (withSample (*plugin, hasSample ? sample : juce::File()));
                                    plugin->prepare (sampleRate, blockSize * (1 + round % 3));
                                });

                    const auto peak = getPeak (sweep (*plugin));
                    EXPECT_LT (peak, 1.5f);
                    EXPECT_TRUE (peak > 0.4f || ! hasSample) << "round " << round;
                }
            });

    runSideBySide (jobs);
}

TEST_P (HostThreads, SwitchingOffAndOnOrRestoringWhileAnotherThreadPlaysFreesNothingThatABlockUses)
{
    const auto direct = openDirectly (sampleRate, blockSize, 3 * blockSize);
    auto& entry = *direct.entry;
    const auto state = direct.plugin->getState();

    // Outputs that share a buffer have VST 2 render into channels of its own.
    if (GetParam() == Interface::vst2)
        entry.setOutputs (host::DirectEntry::Outputs::shared);

    // Neither interface's wrapper asks for these on any thread in particular.
    playWhileChanging ([&] { EXPECT_LT (scratchInOneBlock (entry, blockSize, 4), 1.5f); },
                       [&] (int round)
                       {
                           entry.setSwitchedOn (false);
                           entry.setUp (round % 2 == 0 ? sampleRate : 48000.0, blockSize * (1 + round % 3));
                           entry.setSwitchedOn (true);
                       },
                       [&] { callAsHost (GetParam(), [&] { direct.plugin->setState (state); }); });

    entry.setUp (sampleRate, blockSize);
    EXPECT_GT (scratchAcross (entry, blockSize), 0.1f);
}

TEST_P (HostThreads, Vst3BusesSwitchedWhileAnotherThreadPlaysFreeNothingThatABlockUses)
{
    if (GetParam() != Interface::vst3)
        GTEST_SKIP() << "only VST 3 switches buses";

    using namespace Steinberg::Vst;
    const auto direct = openDirectly (sampleRate, blockSize, 3 * blockSize);
    auto& entry = *direct.entry;
    auto* component = entry.getVst3Component();
    auto* processor = entry.getVst3Processor();
    ASSERT_TRUE (component != nullptr && processor != nullptr);
    SpeakerArrangement stereo = SpeakerArr::kStereo;

    // Some hosts switch buses while the plug-in is active, which rebuilt what the block reads its channels through.
    playWhileChanging ([&] { EXPECT_LT (scratchInOneBlock (entry, blockSize, 4), 1.5f); },
                       [&] (int round)
                       {
                           component->activateBus (kAudio, kOutput, 0, round % 2 == 0 ? 0 : 1);
                           processor->setBusArrangements (nullptr, 0, &stereo, 1);
                       });

    component->activateBus (kAudio, kOutput, 0, 1);
    EXPECT_GT (scratchAcross (entry, blockSize), 0.1f);
}

} // namespace
} // namespace vrnx::test
