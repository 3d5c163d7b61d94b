/*
 * Clears the block before copying in what the part holds, so an early return or a gap leaves
 * silence, while the position moves on regardless.
 */
#include "instrument/resources/AudioDataReader.h"

namespace vrnx
{

void AudioDataReader::getNextAudioBlock (const juce::AudioSourceChannelInfo& block)
{
    const auto wanted = juce::Range<juce::int64>::withStartAndLength (position, block.numSamples);
    const auto numChannels = std::min (block.buffer->getNumChannels(), 2);
    position = wanted.getEnd();

    for (int channel = 0; channel < numChannels; ++channel)
        block.buffer->clear (channel, block.startSample, block.numSamples);

    const juce::ScopedLock guard (part.getLock());
    const auto* samples = part.getBuffer();

    if (samples == nullptr)
        return;

    // With position -100, 512 samples wanted and 1000 in memory, this is 0 to 412, copied from 100
    // samples into the block. Without overlap it is empty.
    const auto held = wanted.getIntersectionWith ({ 0, samples->getNumSamples() });

    for (int channel = 0; channel < numChannels && ! held.isEmpty(); ++channel)
        block.buffer->copyFrom (channel, block.startSample + (int) (held.getStart() - wanted.getStart()), *samples,
                                std::min (channel, samples->getNumChannels() - 1), (int) held.getStart(),
                                (int) held.getLength());
}

} // namespace vrnx
