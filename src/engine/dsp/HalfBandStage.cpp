/*
 * Two allpass chains share the work of a low pass: upsample interleaves their outputs, and
 * downsample averages them. Both methods advance the same chain state.
 */
#include "engine/dsp/HalfBandStage.h"

namespace vrnx
{

StereoFrame HalfBandStage::process (Chain& chain, StereoFrame frame)
{
    for (auto& section : chain)
    {
        // The new output needs the previous input and output, so x1 may only be overwritten
        // afterwards.
        section.y1 = (frame - section.y1) * section.coefficient + section.x1;
        section.x1 = frame;
        frame = section.y1;
    }

    return frame;
}

void HalfBandStage::upsample (const StereoFrameBuffer& in, StereoFrameBuffer& out)
{
    out.setSize (2 * in.size());

    for (int i = 0; i < in.size(); ++i)
    {
        // Both chains pass a constant with a gain of 1, so interleaving them needs no scaling.
        out[2 * i] = process (chainA, in[i]);
        out[2 * i + 1] = process (chainB, in[i]);
    }
}

void HalfBandStage::downsample (const StereoFrameBuffer& in, StereoFrameBuffer& out)
{
    out.setSize (in.size() / 2);

    for (int i = 0; i < out.size(); ++i)
    {
        // Chain B is the delayed branch: it contributes what it made of the previous pair.
        out[i] = (process (chainA, in[2 * i]) + chainB.back().y1) * 0.5;
        // The result is picked up from the last section's y1 at the next pair, even across blocks.
        process (chainB, in[2 * i + 1]);
    }
}

} // namespace vrnx
