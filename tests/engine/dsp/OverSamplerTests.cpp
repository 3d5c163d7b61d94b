/*
 * Sends tones through up- and downsampling block by block and measures what comes out, then checks
 * the settings, their storage and the design of filter kernels. A sampler holds the settings,
 * while a renderer built on it does the work and carries filter state from block to block. The
 * tones therefore continue across blocks and are measured only after some blocks have passed. A
 * stereo frame serves as one complex number, so a tone is a single rotating value with a gain and
 * a phase.
 */
#include "engine/dsp/OverSamplingRenderer.h"
#include "support/Tones.h"

namespace vrnx::test
{
namespace
{

// The tones measured over such a block complete whole cycles in it, for example 0.01 * 400 = 4 and
// 0.7 * 400 = 280.
constexpr int taps = 48, blockSize = 400, numSettlingBlocks = 4;

struct Resampling
{
    MultiOverSampler::FilterType filter;
    int ratio;
    double hostRate;
};

class OverSamplerResponse : public testing::TestWithParam<Resampling>
{
protected:
    OverSamplerResponse()
    {
        sampler.setFilterType (GetParam().filter);
        sampler.setRatio (GetParam().ratio);
        sampler.setSampleRate (GetParam().hostRate);
    }

    MultiOverSampler sampler { taps };
    // Built before the constructor body applies the settings, so the renderer has to pick up later
    // changes of its sampler.
    MultiOverSampler::Renderer renderer { sampler };
    const int factor = 1 << GetParam().ratio;
    StereoFrameBuffer low, high;
};

TEST_P (OverSamplerResponse, PassesTheAudioBandWithoutImages)
{
    for (const auto tone : { 0.01, 0.2, 0.4 })
    {
        for (int block = 0; block < numSettlingBlocks; ++block)
        {
            low = makeTone (tone, blockSize, block * blockSize);
            renderer.upsample (low, high);
            ASSERT_EQ (high.size(), factor * blockSize);
            // Downsampling gets a copy, because the upsampled frames themselves are measured after
            // the loop.
            auto copy = high;
            renderer.downsample (copy, low);
        }

        EXPECT_NEAR (measureTone (high, tone / factor), 1.0, 1e-4);
        EXPECT_NEAR (measureTone (low, tone), 1.0, 1e-4);

        // Upsampling can leave copies of the tone at whole steps of the host rate. With factor 2
        // and tone 0.2 the image to look for is at (0.2 + 1) / 2 = 0.6 cycles per high-rate frame.
        for (int image = 1; image < factor; ++image)
            EXPECT_LT (measureTone (high, (tone + image) / factor), 1e-4) << tone << ", image " << image;
    }
}

TEST_P (OverSamplerResponse, KeepsWhatLiesAboveTheAudioBandFromAliasing)
{
    for (int block = 0; block < numSettlingBlocks; ++block)
    {
        // At the high rate this is 0.7 cycles per host frame, above the limit of 0.5. Without
        // filtering it would fold to -0.3, which is the same rotation as 0.7 once sampled at the
        // host rate.
        high = makeTone (0.7 / factor, factor * blockSize, block * factor * blockSize);
        renderer.downsample (high, low);
    }

    ASSERT_EQ (low.size(), blockSize);
    EXPECT_LT (measureTone (low, 0.7), 1e-4);
}

INSTANTIATE_TEST_SUITE_P (BothFilters,
                          OverSamplerResponse,
                          testing::Values (Resampling { MultiOverSampler::polyphase, 1, 44100.0 },
                                           Resampling { MultiOverSampler::polyphase, 2, 44100.0 },
                                           Resampling { MultiOverSampler::polyphase, 3, 96000.0 },
                                           Resampling { MultiOverSampler::linearPhase, 1, 44100.0 },
                                           Resampling { MultiOverSampler::linearPhase, 1, 8000.0 },
                                           Resampling { MultiOverSampler::linearPhase, 3, 44100.0 }));

TEST (OverSampler, TheLinearPhaseFilterDelaysByWhatItReportsAtAnyFactorAndBlockSize)
{
    // Ratio, minimum rate and expected factor. From 44100 Hz, a minimum of 96000 needs factor 3,
    // since 2 * 44100 = 88200 falls short; ratio 3 already gives 8, so the minimum adds nothing
    // there.
    const std::tuple<int, double, int> cases[] = {
        { 0, 20000.0, 1 }, { 1, 20000.0, 2 }, { 0, 96000.0, 3 }, { 3, 96000.0, 8 }
    };

    for (const auto& [ratio, minRate, factor] : cases)
    {
        MultiOverSampler sampler (taps);
        MultiOverSampler::Renderer renderer (sampler);
        sampler.setSampleRate (44100.0);
        sampler.setRatio (ratio);
        sampler.minRate.setValue (minRate);
        ASSERT_EQ (renderer.getFactor(), factor);
        ASSERT_EQ (sampler.getLatencySamples(), factor > 1 ? taps : 0);

        StereoFrameBuffer low, high;
        int position = 0;

        // The sizes include an empty block, a single frame and one block longer than the 48 taps,
        // so the state has to carry over whatever the block length.
        for (const auto size : { 1, 0, 70, 13, 29, 7 })
        {
            low = makeTone (0.0311, size, std::exchange (position, position + size));
            renderer.upsample (low, high);
            renderer.downsample (high, low);
        }

        // The sizes add up to 120, so the last block starts at 113. With a latency of 48 it must
        // hold the tone from position 65 on, and with factor 1 from 113.
        const auto expected = makeTone (0.0311, 7, position - 7 - sampler.getLatencySamples());

        for (int i = 0; i < 7; ++i)
            EXPECT_LT (std::abs (toComplex (low[i]) - toComplex (expected[i])), 1e-4) << "x" << factor;
    }
}

TEST (OverSampler, ARendererFollowsTheMasterOfASyncedSamplerOnceItsRateIsKnown)
{
    MultiOverSampler master (taps), sampler (taps);
    master.setRatio (2);
    sampler.setMaster (&master);
    sampler.sync.setOn (true);

    MultiOverSampler::Renderer renderer (sampler);
    EXPECT_EQ (renderer.getFactor(), 1);

    master.setSampleRate (48000.0);
    EXPECT_EQ (renderer.getFactor(), 4);

    sampler.sync.setOn (false);
    // The sampler now stands alone and was never given a sample rate itself, so the factor is back
    // at 1 and the master's new ratio has no effect.
    renderer.setOverSampler (sampler);
    master.setRatio (3);
    EXPECT_EQ (renderer.getFactor(), 1);
}

TEST (OverSampler, IsStoredAsThreeAttributesWithDefaultsOfTheirOwn)
{
    MultiOverSampler sampler (taps), restored (taps);
    sampler.setRatio (3);
    sampler.setFilterType (MultiOverSampler::polyphase);
    sampler.minRate.setValue (50000.0);

    juce::XmlElement parent ("parent");
    sampler.writeToParent (parent, XmlFlags::hostState);
    restored.readFromParent (parent, XmlFlags::hostState, nullptr);
    restored.writeToParent (parent, XmlFlags::hostState);

    // Child 0 was written by the first sampler and child 1 by the restored one, so the text below
    // proves the whole round trip.
    auto* element = parent.getChildElement (1);
    element->removeAttribute ("id");
    EXPECT_EQ (element->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               R"(<multioversampler type="multioversampler" minRate="50000.0" ratio="3" mode="0"/>)");

    // Missing attributes must reset the values read before, not leave them as they were.
    restored.readXml (juce::XmlElement ("empty"), XmlFlags::hostState, nullptr);
    EXPECT_EQ (restored.getFactor(), 2);
    EXPECT_EQ (restored.getFilterType(), MultiOverSampler::linearPhase);
    EXPECT_EQ (restored.minRate.getValue(), 20000.0);
}

double gainOf (const fir::Kernel& kernel, double cyclesPerFrame)
{
    StereoFrameBuffer frames ((int) kernel.size());
    std::transform (kernel.begin(), kernel.end(), frames.begin(),
                    [] (double h) { return StereoFrame::fromChannels (h, 0.0); });
    // The measurement averages over the frames, so multiplying by their number gives the plain sum
    // over the taps, which is the gain of the kernel.
    return measureTone (frames, cyclesPerFrame) * frames.size();
}

TEST (FirDesign, PresetsAndWindowedSincsPassAndStopTheirBands)
{
    // Mirroring 100 coefficients gives 199 taps, as both halves share the centre. The band edges
    // are 4800 / 48000 = 0.1 and 14400 / 48000 = 0.3 cycles per frame, so 0.13 and 0.2 pass while
    // 0.05 and 0.35 are stopped.
    auto bandPass = fir::mirror (fir::bandPassSinc (100, 4800.0, 14400.0, 48000.0));
    fir::applyBlackmanNuttallWindow (bandPass);

    auto halfBand = fir::mirror (fir::halfBandSinc (100));
    fir::applyBlackmanHarrisWindow (halfBand);

    const std::tuple<fir::Kernel, std::size_t, double, double> cases[] = {
        { fir::getPresetKernel (fir::Preset::times2With257), 257, 0.21, 0.25 },
        { fir::getPresetKernel (fir::Preset::times4With257), 257, 0.09, 0.125 },
        { fir::getPresetKernel (fir::Preset::times4With129), 129, 0.07, 0.125 },
        { bandPass, 199, 0.2, 0.05 },
        { bandPass, 199, 0.13, 0.35 },
        { halfBand, 199, 0.22, 0.28 }
    };

    for (const auto& [kernel, length, passed, stopped] : cases)
    {
        EXPECT_EQ (kernel.size(), length);
        EXPECT_NEAR (gainOf (kernel, passed), 1.0, 1e-4);
        EXPECT_LT (gainOf (kernel, stopped), 1e-4);
    }

    EXPECT_NEAR (fir::getPresetKernel (fir::Preset::times4With5)[1], 0.4910364537 / 2.088730875, 1e-9);
}

} // namespace
} // namespace vrnx::test
