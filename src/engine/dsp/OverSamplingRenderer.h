#pragma once

#include "engine/dsp/FirResampler.h"
#include "engine/dsp/HalfBandStage.h"
#include "engine/dsp/MultiOverSampler.h"

#include <optional>

namespace vrnx
{

/** Takes one channel pair up to a sampler's rate, and down again. New settings restart it from silence.

    Resample under the lock of the sampler that it follows. Once the buffers have grown, that allocates nothing.
*/
class MultiOverSampler::Renderer : public MultiOverSampler::Listener
{
public:
    explicit Renderer (MultiOverSampler& samplerToFollow) { setOverSampler (samplerToFollow); }
    ~Renderer() override;

    /** Follows the sampler, or its master if it is synced just now. */
    void setOverSampler (MultiOverSampler&);

    /** Both size the output, and use up the input: it may have served as scratch space, or changed places with it. */
    void upsample (StereoFrameBuffer& in, StereoFrameBuffer& out);
    void downsample (StereoFrameBuffer& in, StereoFrameBuffer& out);

    /** How many frames upsample makes of one. A linear-phase filter cannot be designed without a rate, and gives 1. */
    int getFactor() const { return factor; }

    void overSampledRateChanged (double) override;

private:
    using Stages = std::vector<HalfBandStage>;
    using Direction = void (HalfBandStage::*) (const StereoFrameBuffer&, StereoFrameBuffer&);

    void runStages (Stages&, Direction, StereoFrameBuffer& in, StereoFrameBuffer& out);

    juce::WeakReference<MultiOverSampler> sampler;
    int factor = 1;

    // Either the FIR or the stages are in use, or at a factor of 1 neither.
    std::optional<FirResampler> fir;
    Stages upStages, downStages;
    StereoFrameBuffer scratch;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Renderer)
};

} // namespace vrnx
