/*
 * Both directions put the end of the earlier signal before the new block, so that the kernel can
 * reach back across the border between blocks, and then convolve. They share one joined buffer, so
 * the pointer from joinTo holds only until its next call.
 */
#include "engine/dsp/FirResampler.h"

namespace vrnx
{

// The histories are sized from the member kernel, since lowPass has been moved from by then. This
// relies on kernel and factor being declared before them.
FirResampler::FirResampler (fir::Kernel lowPass, int resamplingFactor)
    : kernel (std::move (lowPass)),
      factor (resamplingFactor),
      interpolationHistory ((int) kernel.size() / factor),
      decimationHistory ((int) kernel.size() - 1)
{
}

const StereoFrame* FirResampler::joinTo (StereoFrameBuffer& history, const StereoFrameBuffer& in)
{
    joined.setSize (history.size() + in.size());
    std::copy (in.begin(), in.end(), std::copy (history.begin(), history.end(), joined.begin()));
    // Copied from the joined frames, not from the input: a block shorter than the history must
    // leave some older frames in it.
    std::copy (joined.end() - history.size(), joined.end(), history.begin());
    return joined.data();
}

void FirResampler::upsample (const StereoFrameBuffer& in, StereoFrameBuffer& out)
{
    const auto* input = joinTo (interpolationHistory, in) + interpolationHistory.size();
    out.setSize (factor * in.size());

    for (int i = 0; i < out.size(); ++i)
    {
        // Of an input stuffed with zeros, only every factor-th coefficient would meet a frame.
        StereoFrame sum;
        auto position = i / factor;

        // With factor 2, output 5 adds input[2] * kernel[1], input[1] * kernel[3] and so on, back
        // into the history at negative positions.
        for (auto tap = (std::size_t) (i % factor); tap < kernel.size(); tap += (std::size_t) factor)
            sum += input[position--] * kernel[tap];

        // Each output meets only about 1 / factor of the kernel's sum, which this makes up for.
        out[i] = sum * factor;
    }
}

void FirResampler::downsample (const StereoFrameBuffer& in, StereoFrameBuffer& out)
{
    const auto* input = joinTo (decimationHistory, in);
    out.setSize (in.size() / factor);

    for (int i = 0; i < out.size(); ++i)
    {
        StereoFrame sum;
        auto position = i * factor;

        // Running the kernel forwards is a convolution only because it is symmetric. The window
        // for output i ends at in[i * factor].
        for (const auto coefficient : kernel)
            sum += input[position++] * coefficient;

        out[i] = sum;
    }
}

} // namespace vrnx
