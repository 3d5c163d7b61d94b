/*
 * Requests data in prepareToPlay, lets go of it in releaseResources, and derives a pitch from the
 * data's rate and the playback rate. Either can change without the other, so acceptsData and
 * prepareToPlay both recompute it through updatePitch.
 */
#include "instrument/resources/AudioPart.h"

namespace vrnx
{

namespace
{
constexpr double semitonesPerOctave = 12.0;
}

AudioPart::AudioPart (bool shouldReadFileItself, std::shared_ptr<ResourceManager> givenManager)
    : AudioDataClient (shouldReadFileItself, std::move (givenManager))
{
}

AudioPart::~AudioPart()
{
    withdrawMissingFile();
}

double AudioPart::getLengthInSamples() const
{
    const auto* part = getAudioDataPart();
    return part != nullptr ? part->getLength() : 0.0;
}

std::unique_ptr<juce::XmlElement> AudioPart::createXml() const
{
    auto element = std::make_unique<juce::XmlElement> (getXmlTag());
    element->addChildElement (AudioDataClient::createXml().release());
    return element;
}

void AudioPart::prepareToPlay (int, double sampleRate)
{
    const juce::ScopedLock guard (changeLock);

    if (getResource() == nullptr)
        requestResource (true);

    // Stored before updatePitch, which reads it. That call is needed even if data was held
    // already, as no request is made then.
    playbackRate = sampleRate;
    updatePitch (getAudioDataPart());
}

void AudioPart::releaseResources()
{
    const juce::ScopedLock guard (changeLock);

    // Either way, the listeners hear of it once.
    if (getResource() != nullptr)
        setResource (nullptr);
    else
        tryResource (nullptr);
}

bool AudioPart::acceptsData (AudioDataPart* part)
{
    updatePitch (part);
    return true;
}

void AudioPart::updatePitch (const AudioDataPart* part)
{
    // Data at 22050 Hz played at 44100 Hz gives 0.5, so -12 semitones; the fallback of 1 gives 0.
    pitchRatio = part != nullptr && playbackRate != 0.0 ? part->getSampleRate() / playbackRate : 1.0;
    semitones = semitonesPerOctave * std::log2 (pitchRatio.load());
}

} // namespace vrnx
