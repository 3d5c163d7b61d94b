#pragma once

#include "engine/dsp/FirDesign.h"
#include "engine/dsp/StereoFrameBuffer.h"

namespace vrnx
{

/** Raises the sample rate by a whole factor, and lowers it again, with one symmetric low pass for both directions.

    Each direction delays by half the kernel, and remembers its own signal from block to block.
*/
class FirResampler
{
public:
    FirResampler (fir::Kernel lowPass, int resamplingFactor);

    void upsample (const StereoFrameBuffer& in, StereoFrameBuffer& out);

    /** The input's size should be a multiple of the factor. */
    void downsample (const StereoFrameBuffer& in, StereoFrameBuffer& out);

private:
    /** The input with the history before it. The history then moves on to the end of the input. */
    const StereoFrame* joinTo (StereoFrameBuffer& history, const StereoFrameBuffer& in);

    fir::Kernel kernel;
    int factor;
    StereoFrameBuffer interpolationHistory, decimationHistory, joined;
};

} // namespace vrnx
