#include "host/Gestures.h"
#include "hosted/HostedTest.h"

#include <thread>

namespace vrnx::test
{
namespace
{

VRNX_TEST_BOTH_INTERFACES (UnrulyHost);

/** Moves the hand a few times, and cuts the time after each move into blocks of these lengths, over and over. */
juce::AudioBuffer<float> playInBlocks (host::HostedPlugin& plugin, const std::vector<int>& lengths)
{
    constexpr int samplesPerMove = 3000;
    constexpr int moves[] { 90, 20, 127 };

    juce::AudioBuffer<float> audio (2, samplesPerMove * (int) std::size (moves));
    audio.clear();
    size_t numBlocks = 0;

    for (int start = 0, length = 0; start < audio.getNumSamples(); start += length)
    {
        length = std::min (lengths[numBlocks++ % lengths.size()], samplesPerMove - start % samplesPerMove);
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, start, length);
        juce::MidiBuffer events;

        if (start % samplesPerMove == 0 && length > 0)
            events.addEvent (host::scratchEvent (moves[start / samplesPerMove]), 0);

        plugin.getInstance().processBlock (block, events);
    }

    return audio;
}

TEST_P (UnrulyHost, TheRateMayJumpBetweenItsExtremesWithoutARelease)
{
    const auto plugin = loadWithSample (writeTones());

    for (const auto rate : { 8000, 384000, 8000, 40000, 11025, 192000, 22050, 96000, 32000, 48000 })
    {
        plugin->prepare (rate, blockSize);

        // There and back, slowly enough for the playhead, whose smoothing counts in samples.
        const auto stroke = std::max (rate / 4, 8000);
        const auto audio = plugin->render (host::createGesture ({ 0.0, 1.0, 0.0 }, stroke, blockSize), 2 * stroke);

        EXPECT_GT (getPeak (audio), 0.3f) << rate;
        EXPECT_LT (getPeak (audio), 1.0f) << rate;
    }
}

TEST_P (UnrulyHost, TheSoundIsTheSameInBlocksOfAnyLength)
{
    const auto sample = writeTones();
    const auto reference = loadWithSample (sample);
    const auto expected = playInBlocks (*reference, { blockSize });
    ASSERT_GT (getPeak (expected), 0.4f);

    // All that are above the size which the host has announced are oversize.
    const std::vector<int> cases[] { { 1 }, { 0, blockSize }, { 7, 0, 31, 1, 18 }, { 3000 }, { 33, 1, 2000, 0, 65 } };

    for (const auto& lengths : cases)
    {
        auto difference = playInBlocks (*loadWithSample (sample), lengths);

        for (int channel = 0; channel < difference.getNumChannels(); ++channel)
            difference.addFrom (channel, 0, expected, channel, 0, expected.getNumSamples(), -1.0f);

        EXPECT_LT (getPeak (difference), 1.0e-6f) << testing::PrintToString (lengths);
    }
}

TEST_P (UnrulyHost, ARateOrBlockThatNoHostCanMeanIsRefusedAndLeavesItSilent)
{
    const auto plugin = loadWithSample (writeTones());
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    const struct
    {
        double rate;
        int blockSize;
    } cases[] { { 1e12, blockSize },  { infinity, blockSize }, { 3.4e38, blockSize },        { 1e9, blockSize },
                { 999.0, blockSize }, { 1.6e6, blockSize },    { sampleRate, (1 << 20) + 1 } };

    for (const auto [rate, size] : cases)
    {
        SCOPED_TRACE (testing::Message() << rate << " Hz, " << size << " samples");
        plugin->prepare (rate, size);
        EXPECT_EQ (getPeak (sweep (*plugin)), 0.0f);

        plugin->prepare (sampleRate, blockSize);
        EXPECT_TRUE (playsTones (*plugin));
    }
}

// Through VST 3, JUCE's host hands no block to a plug-in that is not active.
using UnrulyVst2Host = HostedTest;

TEST_F (UnrulyVst2Host, BlocksMayComeWhileThePluginIsSwitchedOffAndAreSilent)
{
    const auto plugin = loadWithSample (writeTones(), Interface::vst2);

    // Before its first block, and then in the middle of playing.
    for (int round = 0; round < 2; ++round)
    {
        plugin->setSwitchedOn (false);
        plugin->setSwitchedOn (false);
        EXPECT_EQ (getPeak (sweep (*plugin)), 0.0f) << round;

        plugin->setSwitchedOn (true);
        EXPECT_TRUE (playsTones (*plugin)) << round;
    }
}

TEST_F (UnrulyVst2Host, EveryChunkIsWholeThoughOthersAreSavedAndRestoredMeanwhile)
{
    const auto plugin = load (Interface::vst2);
    plugin->setState (plugin->getState());
    const auto state = plugin->getState();
    std::atomic<int> numSaving { 2 }, numDamaged { 0 };

    // The host copies a chunk after the call that handed it over has returned.
    const auto save = [&]
    {
        for (int i = 0; i < 10000; ++i)
            numDamaged += plugin->getState() == state ? 0 : 1;

        --numSaving;
    };

    const auto restore = [&]
    {
        while (numSaving > 0)
            plugin->setState (state);
    };

    std::thread savers[] { std::thread (save), std::thread (save) }, restorer (restore);

    for (auto* thread : { &savers[0], &savers[1], &restorer })
        thread->join();

    EXPECT_EQ (numDamaged, 0);
}

} // namespace
} // namespace vrnx::test
