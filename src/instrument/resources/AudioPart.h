#pragma once

#include "instrument/resources/AudioDataClient.h"

namespace vrnx
{

/** The client that an instrument holds its sample by.

    As an audio source it makes no sound: it has data while it is prepared, and knows at what pitch that would play.
*/
class AudioPart : public AudioDataClient,
                  public juce::PositionableAudioSource
{
public:
    explicit AudioPart (bool shouldReadFileItself, std::shared_ptr<ResourceManager> = nullptr);
    ~AudioPart() override;

    /** 0 without data. */
    double getLengthInSamples() const;

    /** The data's sample rate over the playback rate, or 1 if either is unknown. 0 until either has been given. */
    double getPitchRatio() const { return pitchRatio; }
    double getPitchInSemitones() const { return semitones; }

    /** Where views may keep their state. It is not saved. */
    juce::XmlElement& getGuiState() { return guiState; }

    /** `<audioloop><audiodataclient .../></audioloop>` */
    juce::String getXmlTag() const override { return "audioloop"; }
    std::unique_ptr<juce::XmlElement> createXml() const override;
    void readXml (const juce::XmlElement& element) override { readReferenceIn (element); }
    using AudioDataClient::readXml;

    void prepareToPlay (int blockSize, double sampleRate) override;
    void releaseResources() override;
    void getNextAudioBlock (const juce::AudioSourceChannelInfo&) override {}

    void setNextReadPosition (juce::int64) override {}
    juce::int64 getNextReadPosition() const override { return 0; }
    juce::int64 getTotalLength() const override { return (juce::int64) getLengthInSamples(); }
    bool isLooping() const override { return false; }

protected:
    bool acceptsData (AudioDataPart*) override;

private:
    void updatePitch (const AudioDataPart*);

    std::atomic<double> pitchRatio { 0.0 }, semitones { 0.0 }, playbackRate { 0.0 };
    juce::XmlElement guiState { "guistate" };

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioPart)
};

} // namespace vrnx
