#pragma once

#include "instrument/resources/AudioDataPart.h"

namespace vrnx
{

/** Plays the samples that a part holds in memory into the first two channels, with silence around them.

    A mono part sounds in both. The part must outlive the reader.
*/
class AudioDataReader : public juce::PositionableAudioSource
{
public:
    explicit AudioDataReader (const AudioDataPart& partToRead) : part (partToRead) {}

    void prepareToPlay (int, double) override {}
    void releaseResources() override {}
    void getNextAudioBlock (const juce::AudioSourceChannelInfo&) override;

    void setNextReadPosition (juce::int64 newPosition) override { position = newPosition; }
    juce::int64 getNextReadPosition() const override { return position; }
    juce::int64 getTotalLength() const override { return (juce::int64) part.getLength(); }
    bool isLooping() const override { return false; }

private:
    const AudioDataPart& part;
    juce::int64 position = 0;
};

} // namespace vrnx
