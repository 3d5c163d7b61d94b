/*
 * Runs effect elements on known signals and compares the result with the gain, phase and delay
 * worked out by hand. Driver carries the same frames into an element as frames, as a port buffer
 * or as an audio buffer, and brings the result back, so one expectation can cover the three forms.
 * The single-sample helper further down checks channel layouts and exact values instead.
 * Modulation is tested with a ramp as source, which makes the expected gain of a frame a simple
 * function of its index.
 */
#include "engine/fx/EQBand.h"
#include "engine/fx/StereoAmp.h"
#include "engine/routing/MultiClientAudioSampleBuffer.h"
#include "support/AllocationCounter.h"
#include "support/ModulationRig.h"
#include "support/ScriptedUser.h"
#include "support/TestEffect.h"
#include "support/Tones.h"

#include <thread>

namespace vrnx::test
{
namespace
{

constexpr double rate = 48000.0;
constexpr int blockSize = 96;

enum class Road
{
    frames,
    port,
    audioBuffer
};

/** Runs frames through an element in each of the forms that it takes. */
struct Driver
{
    // Frames are processed in place; for the two other forms they are copied into planar channels,
    // processed there and copied back.
    void run (MultiFXChainElement& element, Road road, StereoFrameBuffer& frames)
    {
        if (road == Road::frames)
            return element.processFrames (frames);

        // The last argument lets JUCE keep its memory when the size fits, so repeated runs need no
        // new allocation.
        audio.setSize (2, frames.size(), false, false, true);
        port.setSize (2, frames.size());
        float* channels[2];

        for (int i = 0; i < 2; ++i)
        {
            // A port channel without a writer counts as silence, so the input would be ignored
            // without this.
            port.getChannel (i).addWriter();
            channels[i] = road == Road::port ? port.getChannel (i).getData() : audio.getWritePointer (i);
        }

        frames.writeChannels (channels[0], channels[1]);
        road == Road::port ? element.processPortBuffer (port) : element.processAudioBuffer (audio);
        // Reads through the pointers taken before processing, so the element has to leave its
        // result in the same storage.
        frames.readChannels (channels[0], channels[1], frames.size());
    }

    /** The gain and phase with which a tone comes out once the element has settled. */
    std::complex<double> getResponse (MultiFXChainElement& element, Road road, double hz)
    {
        std::complex<double> response;

        for (int block = 0; block < 5; ++block)
        {
            // The tone starts where the previous block ended; a jump in phase would disturb the
            // filters again.
            const auto input = makeTone (hz / rate, blockSize, block * blockSize);
            auto frames = input;
            run (element, road, frames);
            // Overwritten by each block, so the value returned comes from frame 479, after 5 * 96
            // frames. Dividing by the input gives the gain as magnitude and the phase shift,
            // including any delay, as angle.
            response = toComplex (frames[blockSize - 1]) / toComplex (input[blockSize - 1]);
        }

        return response;
    }

    juce::AudioSampleBuffer audio;
    MultiFXChainElement::PortBuffer port;
};

class OverSampledEffect : public testing::TestWithParam<std::tuple<MultiOverSampler::FilterType, int>>,
                          protected Driver
{
protected:
    void prepare (MultiFXChainElement& element)
    {
        element.realtimeSampler.setFilterType (std::get<0> (GetParam()));
        element.realtimeSampler.setRatio (std::get<1> (GetParam()));
        element.prepareToPlay (rate, blockSize);
    }
};

TEST_P (OverSampledEffect, ABandStaysAtItsFrequencyInEveryKindOfBufferAndAllocatesNothing)
{
    for (const auto road : { Road::frames, Road::port, Road::audioBuffer })
    {
        EQBand band;
        // Equal limits pin the band to 3000 Hz. A gain of 0.8 stands for 12 dB, a factor of about
        // 3.98, which is reached at the centre frequency only; a filter designed for the wrong
        // rate would have its peak elsewhere.
        band.setFrequencyRange (3000.0, 3000.0);
        band.setGain (0.8);
        prepare (band);

        EXPECT_NEAR (std::abs (getResponse (band, road, 3000.0)), std::pow (10.0, 12.0 / 20.0), 1e-3);

        auto frames = makeTone (0.1, blockSize);
        run (band, road, frames);
        // The earlier runs had the same block size, so the driver's buffers are already large
        // enough and the count is that of a settled element.
        EXPECT_EQ (countAllocations ([&] { run (band, road, frames); }), 0);
    }
}

TEST_P (OverSampledEffect, TheDrySignalIsAddedInPhase)
{
    TestEffect effect;
    // The wet signal of -0.75 and the dry one of 0.5 add up to -0.25. Any phase offset between
    // them would give a larger magnitude, up to 1.25.
    effect.gain = -0.75;
    effect.dry.setValue (0.5);
    prepare (effect);

    EXPECT_NEAR (std::abs (getResponse (effect, Road::audioBuffer, 9000.0)), 0.25, 1e-4);
}

INSTANTIATE_TEST_SUITE_P (Factors1And2And8,
                          OverSampledEffect,
                          testing::Combine (testing::Values (MultiOverSampler::polyphase,
                                                             MultiOverSampler::linearPhase),
                                            testing::Values (0, 1, 3)));

/** What becomes of one sample per channel. */
std::vector<float> process (MultiFXChainElement& element, std::vector<float> samples)
{
    // The buffer made from these pointers refers to the vector's own floats, so processing changes
    // the by-value parameter and the caller's samples stay as they are. The number of samples is
    // the number of channels.
    std::vector<float*> channels;

    for (auto& sample : samples)
        channels.push_back (&sample);

    juce::AudioSampleBuffer buffer (channels.data(), (int) channels.size(), 1);
    element.processAudioBuffer (buffer);
    return samples;
}

TEST (EffectProcessing, OnlyTheFirstPairOfAnyChannelLayoutIsProcessed)
{
    // Inputs, outputs, mono switch, given and expected samples, with a gain of 10. Mono copies the
    // left result to the right. With 1 or 3 inputs and as many outputs just the first channel is
    // processed, while 1 input with 4 outputs fills the first pair and clears the rest. The last
    // case has fewer channels in the buffer than in the layout.
    const std::tuple<int, int, bool, std::vector<float>, std::vector<float>> cases[] = {
        { 4, 4, false, { 1, 2, 3, 4 }, { 10, 20, 3, 4 } },
        { 2, 2, true, { 1, 2 }, { 10, 10 } },
        { 1, 1, false, { 1, 2 }, { 10, 2 } },
        { 3, 3, false, { 1, 2, 3 }, { 10, 2, 3 } },
        { 1, 4, false, { 1, 2, 3, 4 }, { 10, 10, 0, 0 } },
        { 4, 4, false, { 1 }, { 10 } }
    };

    for (const auto& [inputs, outputs, mono, given, expected] : cases)
    {
        TestEffect effect;
        effect.gain = 10.0;
        effect.mono.setOn (mono);
        effect.setChannelCounts (inputs, outputs);
        effect.prepareToPlay (rate, 1);
        EXPECT_EQ (process (effect, given), expected) << inputs << " in, " << outputs << " out";
    }
}

TEST (EffectProcessing, AnUnpreparedOrReleasedElementLeavesTheAudioAlone)
{
    MultiFXChain chain (nullptr, false);
    EQBand neverPrepared;
    auto& released = addElement<EQBand> (chain, "band");
    chain.prepareToPlay (rate, blockSize);
    chain.releaseResources();

    for (auto* band : { &neverPrepared, &released })
        for (const auto road : { Road::frames, Road::port, Road::audioBuffer })
        {
            // Set after the release, so a new type must not bring the filter back to life.
            // Comparing the response with 1.0 checks the phase as well as the gain.
            band->setType (BandType::highPass);
            EXPECT_LT (std::abs (Driver().getResponse (*band, road, 100.0) - 1.0), 1e-6);
        }
}

TEST (EffectProcessing, ANewDryDelayStartsFromSilence)
{
    TestEffect effect;
    // With the effect silenced and the dry level at 1, the output is the delayed input alone.
    effect.gain = 0.0;
    effect.dry.setValue (1.0);
    effect.prepareToPlay (rate, 1);
    std::vector<float> heard;

    for (int i = 1; i <= 9; ++i)
    {
        // With a delay of 3 the inputs 1 and 2 come out at steps 4 and 5. At step 6 the delay
        // becomes 2 and starts empty, so two zeros follow before 6 and 7; the inputs 3 to 5 are
        // never heard.
        effect.delay = i <= 5 ? 3 : 2;
        heard.push_back (process (effect, { (float) i, 0.0f })[0]);
    }

    EXPECT_EQ (heard, (std::vector<float> { 0, 0, 0, 1, 2, 0, 0, 6, 7 }));
}

TEST (EffectProcessing, BorrowedPortSamplesAreNotChangedAndUnwrittenOnesAreSilence)
{
    TestEffect effect;
    effect.gain = 2.0;
    effect.prepareToPlay (rate, 1);

    float borrowed = 3.0f;
    MultiFXChainElement::PortBuffer port;
    port.setSize (2, 1);
    // The channel points at memory it does not own. The result of 6 has to land in other storage,
    // so that the lender still finds 3.
    port.getChannel (0).borrow (&borrowed, 1);
    port.getChannel (0).addWriter();
    *port.getChannel (1).getData() = 99.0f;
    // The second channel holds 99 but has no writer, so that value must be taken for silence and
    // not be doubled.
    effect.processPortBuffer (port);

    EXPECT_EQ (borrowed, 3.0f);
    EXPECT_EQ (*port.getChannel (0).getData(), 6.0f);
    EXPECT_EQ (*port.getChannel (1).getData(), 0.0f);
}

TEST (EffectProcessing, OfflineItUsesTheOfflineSettingsUnlessTheyAreSynced)
{
    for (const auto synced : { false, true })
    {
        TestEffect effect;
        effect.offlineSampler.setRatio (2);
        effect.offlineSampler.sync.setOn (synced);
        effect.prepareToPlay (rate, blockSize);
        // Switched after preparing, so the change of latency must work without preparing again.
        effect.setOffline (true);

        const auto latency = synced ? 0 : 48;
        // A pure delay turns the phase: 48 frames at 700 Hz are 48 * 700 / 48000 = 0.7 cycles. A
        // synced element has no latency here and leaves the phase alone.
        const auto delayed = std::polar (1.0, -juce::MathConstants<double>::twoPi * latency * 700.0 / rate);
        EXPECT_EQ (effect.getLatencySamples(), latency);
        EXPECT_LT (std::abs (Driver().getResponse (effect, Road::frames, 700.0) - delayed), 1e-4);
    }
}

TEST (EffectProcessingThreads, SettingsMayChangeWhileAudioRuns)
{
    EQBand band;
    band.prepareToPlay (rate, blockSize);
    std::atomic<bool> done { false };

    std::thread audio (
        [&]
        {
            for (int block = 0; block < 100; ++block)
            {
                auto frames = makeTone (0.01, blockSize);
                band.processFrames (frames);
                // Whatever factor is in force for a block, the caller must get back as many frames
                // as it passed in.
                EXPECT_EQ (frames.size(), blockSize);
                std::this_thread::yield();
            }

            done = true;
        });

    // Keeps changing settings until the audio thread reports its last block. The periods 3, 2 and
    // 5 share no factor, so the pattern repeats only after 30 passes.
    for (int i = 0; ! done; ++i)
    {
        band.realtimeSampler.setRatio (i % 3);
        band.realtimeSampler.setFilterType ((MultiOverSampler::FilterType) (i % 2));
        band.setOffline (i % 5 == 0);
        band.setGain (i % 2);
    }

    // The thread uses the band and the flag by reference, so it has to end before they go out of
    // scope.
    audio.join();
}

class ModulatedAmp : public testing::Test
{
protected:
    ModulatedAmp()
    {
        amp.attachTo (rig.info);
        amp.prepareToPlay (rate, blockSize);
        source.prepareToPlay (rate, blockSize);

        // The value for frame i is i / 100, and it stays the same for each block processed.
        for (int i = 0; i < blockSize; ++i)
            source.getValueBuffer()[i] = i / 100.0;
    }

    void connect (Parameter& target, double depth)
    {
        target.connectSource (&source, 0, nullptr)->getDepthParameter().setValue (depth);
    }

    StereoFrameBuffer processOnes (Road road, int numFrames = blockSize)
    {
        StereoFrameBuffer frames (numFrames);
        // With ones as input, the output of a channel is the gain that was applied to it.
        frames.fill ({ 1.0, 1.0 });
        Driver().run (amp, road, frames);
        return frames;
    }

    VRNXHistory history;
    ModulationRig rig { history };
    ModulationSource& source = rig.sources.addSource ("ramp");
    // Declared last and so destroyed first, while the rig that it is connected to still exists.
    StereoAmp amp;
};

TEST_F (ModulatedAmp, ThePanIsShiftedAndTheVolumeScaledSampleBySample)
{
    amp.setPan (-0.25f);
    amp.volume.setGain (2.0);
    connect (amp.pan, 0.5);
    connect (amp.volume, 0.75);

    for (const auto road : { Road::audioBuffer, Road::port, Road::frames })
    {
        const auto frames = processOnes (road);

        for (int i = 0; i < blockSize; ++i)
        {
            // Pan is shifted by depth times value, whereas volume is multiplied by depth * value +
            // (1 - depth). At frame 50 the pan is -0.25 + 0.25 = 0 and the gain 2 * (0.375 + 0.25)
            // = 1.25, so both channels give 1.25.
            const auto pan = -0.25 + 0.5 * i / 100.0, gain = 2.0 * (0.75 * i / 100.0 + 0.25);
            ASSERT_NEAR (frames[i].channel0, gain * (1.0 - pan), 1e-6);
            ASSERT_NEAR (frames[i].channel1, gain * (1.0 + pan), 1e-6);
        }
    }
}

TEST_F (ModulatedAmp, WhenOversampledEachValueHoldsForItsFrames)
{
    amp.realtimeSampler.setRatio (3);
    // At full depth the gain is the ramp value itself. Half the latency of 48 is 24, so frame 90
    // should give (90 - 24 - 0.4375) / 100, about 0.656.
    connect (amp.volume, 1.0);

    // The values are applied halfway through the latency, and holding one for 8 frames delays it by 3.5 of them.
    EXPECT_NEAR (processOnes (Road::frames)[90].channel0, (90.0 - 24.0 - 3.5 / 8.0) / 100.0, 1e-3);
}

TEST_F (ModulatedAmp, AMutedSourceOrOneWithTooFewValuesContributesNothing)
{
    connect (amp.volume, 1.0);
    // One frame more than the source has values for. The modulation is then left out for the whole
    // block, so even frame 5 has a gain of 1 and not 0.05.
    EXPECT_EQ (processOnes (Road::frames, blockSize + 1)[5].channel0, 1.0);

    source.setMuted (true, false);
    EXPECT_EQ (processOnes (Road::frames)[5].channel0, 1.0);
}

TEST (StereoAmp, WeighsMidSideAndPan)
{
    // Pan, mid, side and the result for an input of 1 and 5, whose mid is 3 and side -2. Without
    // mid, the left is -2 and the right 2. Without side both are 3, and the pan of 0.5 then weighs
    // them to 3 * 0.5 and 3 * 1.5.
    const std::tuple<float, double, double, std::vector<float>> cases[] = { { 0.0f, 1.0, 1.0, { 1, 5 } },
                                                                            { -1.0f, 1.0, 1.0, { 2, 0 } },
                                                                            { 0.0f, 0.0, 1.0, { -2, 2 } },
                                                                            { 0.5f, 1.0, 0.0, { 1.5f, 4.5f } } };

    for (const auto& [pan, mid, side, expected] : cases)
    {
        StereoAmp amp;
        amp.prepareToPlay (rate, 1);
        amp.setPan (pan);
        amp.mid.setValue (mid);
        amp.side.setValue (side);
        EXPECT_EQ (process (amp, { 1, 5 }), expected);
    }
}

TEST (StereoAmp, ItsGainsApplyToABlockAndFlowIntoLinkedAmps)
{
    StereoAmp amp;
    auto parent = std::make_unique<StereoAmp>();
    amp.setVolume (20.0f);
    amp.setPan (0.5f);

    auto frames = makeTone (0.125, 2);
    amp.applyGain (frames);
    // 20 dB is a factor of 10, which the pan splits into 5 and 15. Frame 1 of the tone is at 45
    // degrees, so both of its parts are sqrt (0.5).
    EXPECT_LT (std::abs (toComplex (frames[1]) - std::complex (5.0, 15.0) * std::sqrt (0.5)), 1e-6);

    amp.linkFactorChains (*parent);
    parent->pan.setValue (-0.5);
    EXPECT_FLOAT_EQ (amp.leftFactor.getEffectiveFactor(), 5.0f * 1.5f);
    EXPECT_FLOAT_EQ (amp.rightFactor.getEffectiveFactor(), 15.0f * 0.5f);
    // The parent already feeds this factor, so the reverse link would close a loop and has to be
    // refused.
    EXPECT_FALSE (parent->leftFactor.addParent (amp.leftFactor));

    parent->setFactorChainsEnabled (false);
    EXPECT_FLOAT_EQ (amp.leftFactor.getEffectiveFactor(), 5.0f);

    // Enabled again first, so that the parent contributes at the moment it is destroyed and the
    // amp must drop its share.
    parent->setFactorChainsEnabled (true);
    parent.reset();
    EXPECT_FLOAT_EQ (amp.leftFactor.getEffectiveFactor(), 5.0f);
}

TEST (EQBand, AFixedBandIgnoresTypedAndStoredFrequencies)
{
    EQBand band;
    band.setFrequencyRange (40.0, 40.0);
    auto& frequency = band.frequencyParameter;

    // With equal limits any position means 40 Hz, and the parameter stays at 0.5 whatever is typed
    // or read.
    EXPECT_EQ (frequency.getValueForText (&frequency, "500"), 0.5);
    frequency.readFromXml (*frequency.createXml ({}, XmlFlags::preset), XmlFlags::preset, nullptr, {});
    EXPECT_EQ (frequency.getValue(), 0.5);
    EXPECT_EQ (frequency.getFrequencyHz(), 40.0);
}

TEST (EQBand, ItsMenusChooseTheTypeAndTheChannel)
{
    ScriptedUser user;
    auto band = std::make_unique<EQBand>();

    // No choice has been scripted yet, so the channel passed in comes back. The numbers follow the
    // menu order from 0, which makes mid 3.
    EXPECT_EQ (EQBand::chooseChannelFromMenu (2), 2);
    EXPECT_EQ (user.getMenuTexts(), "all, left, right, mid, side");
    user.menuChoice = "mid";
    EXPECT_EQ (EQBand::chooseChannelFromMenu (2), 3);

    for (const auto* choice : { "notch", "" })
    {
        user.menuChoice = choice;
        band->chooseTypeFromMenu();
        EXPECT_EQ (band->getType(), BandType::notch);
    }

    user.menuChoice = "peak";
    // The band is deleted while its own menu is open. Nothing is compared afterwards; the call
    // just has to return without touching the band.
    user.whileAsked = [&] { band.reset(); };
    band->chooseTypeFromMenu();
}

} // namespace
} // namespace vrnx::test
