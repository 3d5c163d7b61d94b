#pragma once

#include "engine/dsp/StereoFrameBuffer.h"

#include <array>

namespace vrnx
{

/** Doubles or halves the sample rate with a half-band low pass made of two allpass chains, which run at the lower rate.

    A stage remembers its signal from block to block, so it serves one direction only. The input and the output must
    be different buffers.
*/
class HalfBandStage
{
public:
    void upsample (const StereoFrameBuffer& in, StereoFrameBuffer& out);

    /** The last of an odd number of frames is ignored. */
    void downsample (const StereoFrameBuffer& in, StereoFrameBuffer& out);

private:
    struct AllpassSection
    {
        double coefficient;
        StereoFrame x1 {}, y1 {};
    };

    using Chain = std::array<AllpassSection, 5>;

    static StereoFrame process (Chain&, StereoFrame);

    Chain chainA { { { 0.0514576 }, { 0.359787 }, { 0.672548 }, { 0.859088 }, { 0.954021 } } };
    Chain chainB { { { 0.186219 }, { 0.529951 }, { 0.781026 }, { 0.914182 }, { 0.985475 } } };
};

} // namespace vrnx
