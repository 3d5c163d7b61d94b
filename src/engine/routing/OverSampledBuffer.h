#pragma once

#include "engine/dsp/HalfBandStage.h"
#include "engine/routing/MultiClientAudioSampleBuffer.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vrnx
{

/** A node's room for audio at a multiple of the web's sample rate. No group runs oversampled, so its factor is 1. */
struct OverSampledBuffer : MultiClientAudioSampleBuffer<float>
{
    static constexpr int factor = 1;

    void clearStages()
    {
        upStages.clear();
        downStages.clear();
    }

    /** One stage for each doubling, which writes into the one buffer and then the other. */
    juce::OwnedArray<HalfBandStage> upStages, downStages;
    juce::AudioBuffer<float> stageBuffers[2] { { 1, 0 }, { 1, 0 } };
};

} // namespace vrnx
