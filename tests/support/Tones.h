#pragma once

#include "engine/dsp/StereoFrameBuffer.h"

#include <complex>

namespace vrnx::test
{

/** A tone with its cosine in channel 0 and its sine in channel 1.

    Read as complex numbers its frames all have the size 1, so one frame of a filter's output shows gain and phase.
*/
inline StereoFrameBuffer makeTone (double cyclesPerFrame, int numFrames, int firstFrame = 0)
{
    StereoFrameBuffer frames (numFrames);

    for (int i = 0; i < numFrames; ++i)
    {
        const auto angle = juce::MathConstants<double>::twoPi * cyclesPerFrame * (firstFrame + i);
        frames[i] = StereoFrame::fromChannels (std::cos (angle), std::sin (angle));
    }

    return frames;
}

inline std::complex<double> toComplex (StereoFrame frame)
{
    return { frame.channel0, frame.channel1 };
}

/** The amplitude of such a tone within the frames, which should hold a whole number of its cycles. */
inline double measureTone (const StereoFrameBuffer& frames, double cyclesPerFrame)
{
    const auto tone = makeTone (cyclesPerFrame, frames.size());
    std::complex<double> sum;

    for (int i = 0; i < frames.size(); ++i)
        sum += toComplex (frames[i]) * std::conj (toComplex (tone[i]));

    return std::abs (sum) / frames.size();
}

} // namespace vrnx::test
