/*
 * A renderer registers with the sampler in force and rebuilds its filters whenever that reports a
 * change. Audio then goes through one FIR, through a cascade of half-band stages, or straight
 * across by a swap. The rebuild discards all filter history and allocates, under the sampler's
 * lock.
 */
#include "engine/dsp/OverSamplingRenderer.h"

namespace vrnx
{

namespace
{
constexpr double usualCutoff = 21500.0, rateOfUsualCutoff = 44100.0;

fir::Kernel designKernel (const MultiOverSampler& settings)
{
    // At lower rates the cutoff comes down in proportion, or it would let the images through.
    const auto cutoff = usualCutoff * std::min (settings.getHostRate() / rateOfUsualCutoff, 1.0);
    // Cutoffs are fractions of half this rate: 21500 Hz with factor 4 at 48000 Hz becomes 43000 /
    // 192000 = 0.224.
    const auto overSampledRate = settings.getFactor() * settings.getHostRate();

    // With an even number of taps the length is odd, and each direction delays by taps / 2 samples
    // at the host's rate.
    return fir::designLowPass (settings.getFactor() * settings.getTaps() + 1, 2.0 * cutoff / overSampledRate);
}
} // namespace

MultiOverSampler::Renderer::~Renderer()
{
    // The reference is weak, so a sampler that was deleted first reads as null here.
    if (sampler != nullptr)
        sampler->removeListener (this);
}

void MultiOverSampler::Renderer::setOverSampler (MultiOverSampler& chosen)
{
    auto& next = chosen.getSamplerInForce();

    // Returning early keeps the filters' history, so this may be called again without a break in
    // the sound.
    if (&next == sampler.get())
        return;

    if (sampler != nullptr)
        sampler->removeListener (this);

    // Held from before the registration until the filters are built, so that no change of settings
    // can slip in between. The old sampler's lock has been released by now.
    const juce::ScopedLock guard (next.getLock());
    sampler = &next;
    next.addListener (this);
    Renderer::overSampledRateChanged (next.getFactor() * next.getHostRate());
}

void MultiOverSampler::Renderer::overSampledRateChanged (double)
{
    // The argument goes unused, as the sampler's current settings say more than the rate.
    const auto usesStages = sampler->getFilterType() == polyphase;

    upStages.assign (usesStages ? (std::size_t) sampler->getOctaves() : 0, {});
    downStages = upStages;
    fir.reset();

    if (! usesStages && sampler->getOctaves() > 0 && sampler->getHostRate() > 0.0)
        fir.emplace (designKernel (*sampler), sampler->getFactor());

    // Factor 3 is rendered as 2 by a single stage, but as 3 by the FIR. With neither in use,
    // frames pass through one for one.
    factor = usesStages || fir.has_value() ? sampler->getRenderedFactor() : 1;
}

void MultiOverSampler::Renderer::upsample (StereoFrameBuffer& in, StereoFrameBuffer& out)
{
    if (fir.has_value())
        fir->upsample (in, out);
    else
        runStages (upStages, &HalfBandStage::upsample, in, out);
}

void MultiOverSampler::Renderer::downsample (StereoFrameBuffer& in, StereoFrameBuffer& out)
{
    if (fir.has_value())
        fir->downsample (in, out);
    else
        runStages (downStages, &HalfBandStage::downsample, in, out);
}

void MultiOverSampler::Renderer::runStages (Stages& stages,
                                            Direction resample,
                                            StereoFrameBuffer& in,
                                            StereoFrameBuffer& out)
{
    if (stages.empty())
        in.swapWith (out);

    // The buffers take turns: three stages go from in to scratch, back to in, and then to out.
    // This is why the input is used up.
    auto* source = &in;
    auto* spare = &scratch;

    for (auto& stage : stages)
    {
        (stage.*resample) (*source, &stage == &stages.back() ? out : *spare);
        std::swap (source, spare);
    }
}

} // namespace vrnx
