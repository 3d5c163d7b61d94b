#pragma once

#include "core/GrowingBuffer.h"
#include "engine/dsp/StereoFrame.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vrnx
{

/** A block of audio in the form that the DSP code works on. Its storage only grows. */
class StereoFrameBuffer : public GrowingBuffer<StereoFrame>
{
public:
    StereoFrameBuffer() = default;
    explicit StereoFrameBuffer (int numFrames) : GrowingBuffer (numFrames) {}

    /** From the first two channels. A single channel fills both lanes. */
    explicit StereoFrameBuffer (const juce::AudioSampleBuffer& audio)
    {
        if (audio.getNumChannels() > 0)
            readChannels (audio.getReadPointer (0), audio.getReadPointer (audio.getNumChannels() > 1 ? 1 : 0),
                          audio.getNumSamples());
    }

    /** Replaces the contents and the size. */
    void readChannels (const float* channel0, const float* channel1, int numSamples)
    {
        setSize (numSamples);

        for (auto& frame : *this)
            frame = StereoFrame::fromChannels (*channel0++, *channel1++);
    }

    /** Writes size() samples to each. If both are the same channel, it ends up with the frames' channel 1. */
    void writeChannels (float* channel0, float* channel1) const
    {
        for (const auto& frame : *this)
        {
            *channel0++ = (float) frame.channel0;
            *channel1++ = (float) frame.channel1;
        }
    }

    /** Silences the frames, and keeps their number. */
    void clear() { fill ({}); }
};

} // namespace vrnx
