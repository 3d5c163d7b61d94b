#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vrnx
{

/** Samples with silence before and after them, so that an interpolator may read a little way past either end. */
class PaddedSampleBuffer
{
public:
    /** How many samples may be read outside the view, on each side. */
    static constexpr int pad = 32;

    /** Starts out silent. */
    PaddedSampleBuffer (int numChannels, int numSamples) : storage (numChannels, numSamples + 2 * pad)
    {
        storage.clear();

        std::vector<float*> starts;

        for (int channel = 0; channel < numChannels; ++channel)
            starts.push_back (storage.getWritePointer (channel, pad));

        if (numChannels > 0)
            view.setDataToReferTo (starts.data(), numChannels, numSamples);
    }

    /** The samples without the padding. It must not be resized. */
    juce::AudioSampleBuffer& getView() { return view; }

private:
    juce::AudioSampleBuffer storage, view;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PaddedSampleBuffer)
};

} // namespace vrnx
