/*
 * Plays controller moves on the scratch instrument and compares the output, sample by sample, with
 * a second implementation in double precision. That model cuts a window from the file round a
 * marker, reads it with a smoothed playhead and sends the result through two filters. Other tests
 * ask for less, such as a sane level, silence or no allocation, where samples are damaged, rates
 * are absurd or the window changes during play. Tests that need several fresh set-ups build an
 * instance for each; the others use the fixture, which is itself an instance.
 */
#include "instrument/resources/LoadFileToSound.h"
#include "support/AllocationCounter.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/QuenzaInstance.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

#include <thread>

namespace vrnx::test
{
namespace
{

using Samples = std::vector<double>;

constexpr int fileLength = 30000;
constexpr int performanceLength = 12000;
// A move is a position in samples, a value and, if given, a controller number. The moves at 511
// and 512 lie on either side of a border between blocks of 512. The one at 512 is for controller 7
// and must have no effect, and of the two at 4001 the later must win.
const std::vector<Move> performance { { 0, 40 }, { 511, 127 }, { 512, 5, 7 }, { 4001, 90 }, { 4001, 0 }, { 9000, 64 } };

// The channels differ in frequency, so that a swapped channel shows up as an error. The offset of
// 0.2 is a steady level for the high pass to remove.
float music (int channel, int position)
{
    return 0.2f + 0.5f * (float) std::sin (position * (channel == 0 ? 0.05 : 0.13));
}

/** What the instrument should give, worked out from the textbook forms of its parts, one channel at a time. */
struct Model
{
    // File samples are taken one for one, whatever the rate. At 8000 Hz, 1 s and a marker of 0.9,
    // the window is 8000 samples long and starts at 27000 - 4000 = 23000, so its last 1000 samples
    // lie beyond the file and stay zero. The fade is a millisecond, here 8 samples: the gain is 0
    // at the first sample, 1/8 at the second and 1/8 again at the last.
    Samples cutWindow (int channel) const
    {
        Samples window ((size_t) (time * rate));
        const auto size = (int) window.size(), fade = (int) rate / 1000;
        const auto first = (int) (marker * fileLength) - size / 2;

        for (int i = 0; i < size; ++i)
            if (first + i >= 0 && first + i < fileLength)
                window[(size_t) i] =
                    music (channel, first + i) * std::min ({ 1.0, double (i) / fade, double (size - i) / fade });

        return window;
    }

    // The curve runs between the second and the third tap: position 10.25 reads taps 10 to 13 and
    // gives a value between samples 11 and 12. Taps past the end wrap round to the start of the
    // window. The position must not be negative, because it is cast to an unsigned index.
    static double catmullRom (const Samples& ring, double position)
    {
        const auto t = position - std::floor (position);
        const auto y = [&] (size_t tap) { return ring[((size_t) position + tap) % ring.size()]; };

        return 0.5
               * (y (0) * (-t * t * t + 2 * t * t - t) + y (1) * (3 * t * t * t - 5 * t * t + 2)
                  + y (2) * (-3 * t * t * t + 4 * t * t + t) + y (3) * (t * t * t - t * t));
    }

    /** The bilinear transform of 1 / (s^2 + s + 1), or of s^2 over the same. */
    void filter (Samples& samples, double frequency, bool isHighPass) const
    {
        // The tangent has a pole at half the rate, so the frequency is held just below it. At 8000
        // Hz the low pass of 20000 Hz becomes one of 3920 Hz.
        const auto k = std::tan (juce::MathConstants<double>::pi * std::min (frequency / rate, 0.49));
        const auto a0 = k * k + k + 1, a1 = 2 * (k * k - 1) / a0, a2 = (k * k - k + 1) / a0;
        const auto b0 = (isHighPass ? 1 : k * k) / a0, b1 = isHighPass ? -2 * b0 : 2 * b0;
        double z1 = 0, z2 = 0;

        for (auto& sample : samples)
        {
            // The input is kept because the output overwrites it in place. z1 has to be updated
            // before z2, as it needs the z2 of the previous sample.
            const auto x = sample;
            sample = b0 * x + z1;
            z1 = b1 * x - a1 * sample + z2;
            z2 = b0 * x - a2 * sample;
        }
    }

    // The targets are keyed by sample position, and each holds until the next key. Before the
    // first key the target is 0.
    Samples play (int channel, const std::map<int, double>& targets) const
    {
        const auto window = cutWindow (channel);
        Samples output, stages (8);
        auto target = 0.0;

        for (int i = 0; i < performanceLength; ++i)
        {
            target = targets.count (i) != 0 ? targets.at (i) : target;
            auto position = target * time * rate + 1e-6;

            // Eight one-pole smoothers in a row: each moves 0.34 % of the way towards the output
            // of the one before, which it has already updated for this sample. The factor is per
            // sample and does not depend on the rate. All start at 0, so the playhead sets out
            // from the start of the window.
            for (auto& stage : stages)
                position = stage += (1 - 0.9966) * (position - stage);

            output.push_back (catmullRom (window, position));
        }

        // The high pass removes any steady level, so a playhead that stands still fades to
        // silence. The tests that wait for the sound to settle rely on this.
        filter (output, 40.0, true);
        filter (output, 20000.0, false);
        return output;
    }

    // Tests that use Model() as it stands compare it with an instance prepared without arguments
    // and with its time untouched. These values therefore have to agree with the defaults on that
    // side.
    double rate = 44100.0, time = 0.14, marker = 0.5;
};

// The performance as the model sees it: the move for controller 7 and the first of the two at 4001
// are left out. Change both tables together.
const std::map<int, double> targetsOfPerformance {
    { 0, 40 / 127.0 }, { 511, 1.0 }, { 4001, 0.0 }, { 9000, 64 / 127.0 }
};

double largestError (const juce::AudioBuffer<float>& audio, int channel, const Samples& expected)
{
    auto largest = 0.0;

    // The comparison is negated so that NaN, which compares false with everything, gets in as
    // well. It is then recorded as 1.0, far above the 1.0e-5 that the tests allow, instead of
    // being passed over.
    for (int i = 0; i < audio.getNumSamples(); ++i)
        if (const auto error = std::abs (audio.getSample (channel, i) - expected[(size_t) i]); ! (error <= largest))
            largest = std::isnan (error) ? 1.0 : error;

    return largest;
}

struct Scratching : testing::Test,
                    QuenzaInstance
{
    float loudness() { return play (performanceLength, performance).getMagnitude (0, performanceLength); }

    /** Lets the filters ring out first. */
    bool isSilent()
    {
        // A second without moves comes first, then the full performance. The playhead is moving
        // while the level is measured, so silence cannot come merely from its standing still.
        play (44100, {});
        return loudness() < 1.0e-9f;
    }

    void readContent (const juce::String& attributes)
    {
        // The attributes must make well-formed XML: parseXML returns null otherwise, and the
        // result is dereferenced unchecked.
        scratcher.readXml (*juce::parseXML ("<s " + attributes + "/>"), XmlFlags::preset, nullptr);
    }

    // Each test gets a new fixture and so writes the file again, which leaves a test free to
    // delete it.
    const juce::File file = writeAudioFile (Scratch::file ("music.wav"), { fileLength, 2 }, music);
};

TEST_F (Scratching, TheSoundFollowsTheModelAtAnyRateAndBlockSize)
{
    // Markers of 0 and 1 put half of the window outside the file. The blocks are as short as one
    // sample, and 4096 and 20000 are longer than the 512 that the instance is prepared for.
    const std::pair<Model, int> cases[] = {
        { { 44100.0, 0.14, 0.5 }, 512 }, { { 44100.0, 0.14, 0.0 }, 1 },  { { 48000.0, 0.0333, 1.0 }, 37 },
        { { 22050.0, 0.01, 0.3 }, 64 },  { { 8000.0, 1.0, 0.9 }, 4096 }, { { 192000.0, 0.1, 0.5 }, 20000 },
    };

    for (const auto& [model, blockSize] : cases)
    {
        QuenzaInstance instance;
        instance.load (file, model.marker);
        instance.prepare (model.rate, 512);
        instance.scratcher.getTimeParameter().setValue (model.time);

        const auto output = instance.play (performanceLength, performance, blockSize);
        // If the instrument and the model were both silent, the comparison below would pass; this
        // rules that out.
        EXPECT_GT (output.getMagnitude (0, performanceLength), 0.1f);

        for (const auto channel : { 0, 1 })
            EXPECT_LT (largestError (output, channel, model.play (channel, targetsOfPerformance)), 1.0e-5)
                << model.rate << " Hz, blocks of " << blockSize;
    }
}

TEST_F (Scratching, AWindowCutFromABufferPlaysAsOneCutFromTheFile)
{
    juce::AudioBuffer<float> source (2, fileLength);

    for (const auto channel : { 0, 1 })
        for (int i = 0; i < fileLength; ++i)
            source.setSample (channel, i, music (channel, i));

    prepare();
    // The centre is given in samples here. It is 15000, the same place that the model gets from
    // its marker of 0.5.
    scratcher.loadWindowFromBuffer (source, 44100.0, fileLength / 2);
    ASSERT_FALSE (scratcher.isSilent());

    const auto output = play (performanceLength, performance);

    for (const auto channel : { 0, 1 })
        EXPECT_LT (largestError (output, channel, Model().play (channel, targetsOfPerformance)), 1.0e-5);
}

TEST_F (Scratching, AMonoFileFeedsBothSidesAndASurroundFileItsFirstTwoChannels)
{
    for (const auto numChannels : { 1, 6 })
    {
        QuenzaInstance instance;
        instance.prepare();
        instance.load (
            writeAudioFile (Scratch::file (juce::String (numChannels) + ".wav"), { fileLength, numChannels }, music));

        // The right output is checked. It must carry channel 0 of a mono file, but channel 1 of a
        // file with six channels.
        const auto expected = Model().play (numChannels == 1 ? 0 : 1, targetsOfPerformance);
        EXPECT_LT (largestError (instance.play (performanceLength, performance), 1, expected), 1.0e-5);
    }
}

TEST_F (Scratching, TheFineControllerCountsOnlyInFourteenBitModeAndAnEarlyEventAtTheStart)
{
    // The event at -5 must act as if it came at 0. Controller 33 carries the fine part of the
    // value.
    const std::vector<Move> moves { { -5, 60 }, { 2000, 100, 33 }, { 6000, 20 } };

    // In seven-bit mode the move at 2000 does not count. In fourteen-bit mode it adds to the
    // coarse value: (60 * 128 + 100) / 16383 = 7780 / 16383. The coarse move at 6000 then sets the
    // fine part back to zero, which leaves 2560 / 16383.
    const std::map<int, double> targets[] = {
        { { 0, 60 / 127.0 }, { 6000, 20 / 127.0 } },
        { { 0, 60 * 128 / 16383.0 }, { 2000, (60 * 128 + 100) / 16383.0 }, { 6000, 20 * 128 / 16383.0 } },
    };

    for (const auto isOn : { false, true })
    {
        QuenzaInstance instance;
        instance.prepare();
        instance.load (file);
        instance.module.getFourteenBitParameter().setOn (isOn);

        EXPECT_LT (largestError (instance.play (performanceLength, moves), 0, Model().play (0, targets[isOn])), 1.0e-5);
    }
}

TEST_F (Scratching, MovingTheMarkerCutsANewWindow)
{
    prepare();
    load (file);
    scratcher.getLoop().notifyPositionChosen (0.25);
    deliverMessages();

    const auto expected = Model { 44100.0, 0.14, 0.25 }.play (0, targetsOfPerformance);
    EXPECT_LT (largestError (play (performanceLength, performance), 0, expected), 1.0e-5);
}

TEST_F (Scratching, ItIsSilentUnpreparedWithoutASampleAndOnceTheSampleIsGone)
{
    // The sample is loaded through the history, so that undo and redo can take it away and bring
    // it back below.
    frame->getHistory().perform (new LoadFileToSound (file, &scratcher.getAudioPart()));
    EXPECT_TRUE (isSilent());

    prepare();
    EXPECT_FALSE (isSilent());

    frame->getHistory().undo();
    EXPECT_TRUE (isSilent());

    frame->getHistory().redo();
    EXPECT_FALSE (isSilent());

    ASSERT_TRUE (deleteAudioFile (file));
    // The new time calls for a new window, and by now there is no file to cut it from.
    scratcher.getTimeParameter().setValue (0.2);
    EXPECT_TRUE (isSilent());
}

TEST_F (Scratching, DamagedSamplesDoNotSilenceItForGood)
{
    // Beyond 60 dB over full scale, no sound: a float WAV of 1e29 once came out near that loud.
    const float damage[] = { std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             3.4e38f,
                             -3.4e38f,
                             1.0e29f,
                             -2000.0f };

    prepare();
    // Six of every hundred samples are damaged, the rest is music. The level of the whole must
    // still come out between 0.1 and 0.5, which a lasting NaN or a lasting silence would both
    // miss.
    load (writeAudioFile (Scratch::file ("damaged.wav"), { fileLength, 2 },
                          [&] (int channel, int position)
                          { return position % 100 < 6 ? damage[position % 100] : music (channel, position); }));

    const auto output = play (performanceLength, performance);
    EXPECT_NEAR (output.getRMSLevel (0, 0, performanceLength), 0.3f, 0.2f);
}

TEST_F (Scratching, StoredNumbersAreKeptWithinWhatCanBePlayed)
{
    // Numbers out of range go to the nearer end, those that are not finite become 0, and those
    // within the range pass unchanged.
    const std::tuple<const char*, double, double> cases[] = {
        { "speed='7' startpos='7'", 1.0, 1.0 },
        { "speed='nan' startpos='inf'", 0.0, 0.0 },
        { "speed='0.5' startpos='0.25'", 0.5, 0.25 },
        { "speed='-7' startpos='-7'", 0.0, 0.0 },
    };

    prepare();
    load (file);

    for (const auto& [attributes, smoothing, position] : cases)
    {
        readContent (attributes);
        EXPECT_EQ (scratcher.getSmoothing(), smoothing) << attributes;
        EXPECT_EQ (scratcher.getStartMarker().getPosition(), position) << attributes;
        EXPECT_LT (loudness(), 3.0f) << attributes;
    }
}

TEST_F (Scratching, TheFiltersStayTameThroughChangesOfRate)
{
    load (file);

    // One instance goes through all the rates, so what the filters hold from one rate meets the
    // next. Even after a rate of 0 there has to be sound.
    for (const auto rate : { 384000.0, 8000.0, 0.0, 96000.0, 22050.0 })
    {
        prepare (rate);
        const auto level = play (performanceLength, performance).getRMSLevel (0, 0, performanceLength);
        EXPECT_TRUE (level > 0.01f && level < 1.0f) << rate << " Hz: " << level;
    }
}

TEST_F (Scratching, ABlockAtARateNoHostMeansLeavesNoTraceInTheNext)
{
    prepare();
    load (file);

    // At 22 Hz and below the filters' glide once overshot further with every sample. The instrument itself is
    // prepared, so that it has to hold whatever the frame around it lets through.
    for (const auto rate : { 22.0, 1.0, 0.001 })
    {
        product.prepareToPlay (rate, 512);
        // Here 40 Hz lies above half the rate, so only finite output is asked for. The performance
        // after the normal prepare() then shows whether anything was left behind.
        EXPECT_TRUE (std::isfinite (play (512, performance).getMagnitude (0, 512))) << rate << " Hz";

        prepare();
        const auto level = play (performanceLength, performance).getRMSLevel (0, 0, performanceLength);
        EXPECT_TRUE (level > 0.01f && level < 1.0f) << "after " << rate << " Hz: " << level;
    }
}

TEST_F (Scratching, NoBlockAllocatesOncePrepared)
{
    load (file);
    prepare (44100.0, 512);

    juce::AudioBuffer<float> audio (2, 512);
    const juce::uint8 longMessage[64] = {};

    for (const auto numSamples : { 32, 512, 0, 1, 512 })
    {
        // The block borrows the channels of the larger buffer. Buffers and messages are made
        // outside the counted call, because making them allocates.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, numSamples);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 99), numSamples / 2);
        // 64 bytes do not fit into the storage inside a juce::MidiMessage, so turning this event
        // into a message would allocate.
        midi.addEvent (juce::MidiMessage::createSysExMessage (longMessage, sizeof longMessage), 0);

        EXPECT_EQ (countAllocations ([&] { frame->processBlock (block, midi); }), 0) << numSamples;
    }
}

using ScratchingOnThreads = Scratching;

TEST_F (ScratchingOnThreads, TheWindowIsReloadedWhileItPlays)
{
    prepare();
    load (file);

    std::atomic<bool> done { false };

    // Nothing between here and join() may return early, as a fatal assertion does: destroying a
    // thread that can still be joined ends the whole program.
    std::thread audio (
        [&]
        {
            while (! done)
                EXPECT_LT (loudness(), 3.0f);
        });

    for (int i = 0; i < 30; ++i)
    {
        // The window switches between 441 and 22050 samples, so a position that suits the long one
        // may lie far outside the short one.
        scratcher.getTimeParameter().setValue (i % 2 == 0 ? 0.01 : 0.5);
        scratcher.getStartMarker().setPosition (i / 30.0, true);
        deliverMessages();
    }

    done = true;
    audio.join();
}

// The window may be exchanged between the pieces of a block that controller events split it into. What was played of
// the sample is filtered, as the blocks before it were, and what follows its going is silence: here the playhead
// stands still, so that the filters let nothing through, and no block may make a sound.
TEST_F (ScratchingOnThreads, WhatABlockPlayedOfTheSampleBeforeItWentIsFilteredAndTheRestIsSilence)
{
    constexpr int blockSize = 512, eventSpacing = 8, rounds = 40;
    constexpr auto settled = 1.0e-3f;
    std::vector<Move> standingStill;

    // 64 moves with the same value split the block into pieces of 8 samples without moving the
    // playhead.
    for (int position = 0; position < blockSize; position += eventSpacing)
        standingStill.push_back ({ position, 64 });

    prepare (44100.0, blockSize);
    load (writeAudioFile (Scratch::file ("level.wav"), { fileLength, 2 }, constant (0.5f)));

    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE (round);
        // The previous round took the window away. Alternating between two times makes each round
        // a real change, which cuts a window from the file again.
        scratcher.getTimeParameter().setValue (round % 2 == 0 ? 0.15 : 0.14);
        // The moves set the target, and the second without moves lets the glide and the filters
        // settle before the level is measured.
        play (blockSize, standingStill);
        play (44100, {});
        ASSERT_FALSE (scratcher.isSilent());
        ASSERT_LT (play (blockSize, standingStill).getMagnitude (0, blockSize), settled);

        // Whether it goes between pieces or between blocks is the threads' affair: each round is another chance.
        std::thread goes ([this] { scratcher.loadWindow (nullptr, 0); });
        auto loudest = 0.0f;

        // The state is read before the block is played, so the last block is one that began after
        // the window was seen to be gone.
        for (auto wasSilent = false; ! wasSilent;)
        {
            wasSilent = scratcher.isSilent();
            loudest = std::max (loudest, play (blockSize, standingStill).getMagnitude (0, blockSize));
        }

        goes.join();
        EXPECT_LT (loudest, settled);
    }
}

} // namespace
} // namespace vrnx::test
