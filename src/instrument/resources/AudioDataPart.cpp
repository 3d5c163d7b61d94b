/*
 * Loads the audio of one file, buffer or XML element, keeps its samples together with an overview
 * of them, and writes them out again as WAV or XML. Loading goes in a fixed order: the format, a
 * buffer of that size, the samples, then the overview, which may read both the file and the
 * buffer. It happens on the calling thread, as load calls run directly. The lock guards the
 * pointers to samples and overview and the copying of samples, but is not held while a file is
 * read. Before samples are replaced, the overview that reads them is removed.
 */
#include "instrument/resources/AudioDataPart.h"

#include "core/Backwards.h"
#include "core/StoredPaths.h"
#include "core/XmlDocuments.h"
#include "instrument/resources/AudioDataOverviewImage.h"
#include "instrument/resources/AudioFileAccess.h"
#include "instrument/resources/ResourceManager.h"

namespace vrnx
{

namespace
{
constexpr int chunkSize = 512;

// These names are in stored documents: after a change, elements written under the old name are no
// longer recognised.
constexpr auto descriptorTag = "audiodatadescriptor";
constexpr auto embeddedTag = "wavedata";
constexpr auto referenceTag = "audiodataelement";
constexpr auto sourceFileTag = "sourcefile";
constexpr auto partUidAttribute = "uid";
constexpr auto nameAttribute = "name";
constexpr auto partPathAttribute = "path";

bool crossesZeroAt (const juce::AudioSampleBuffer& buffer, int index)
{
    if (buffer.getNumSamples() < 2)
        return false;

    // A crossing lies between a sample and the one before it, so index 0 is examined as 1. All
    // channels must cross at the same place. From 0.2 to -0.1 counts, and so does touching zero or
    // staying on it; from -0.3 to -0.1 does not.
    index = std::clamp (index, 1, buffer.getNumSamples() - 1);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto before = buffer.getSample (channel, index - 1), after = buffer.getSample (channel, index);

        if (! ((before <= 0.0f && after >= 0.0f) || (before >= 0.0f && after <= 0.0f)))
            return false;
    }

    return true;
}
} // namespace

AudioDataPart::AudioDataPart (const juce::File& audioFile, std::unique_ptr<juce::AudioFormatReader> opened)
    : juce::Thread ("audiodataloaderthread"),
      file (audioFile),
      openedReader (std::move (opened))
{
}

AudioDataPart::AudioDataPart (const juce::XmlElement& element) : AudioDataPart (juce::File())
{
    // An element without the attribute leaves the part with the uid it already has.
    uid = element.getStringAttribute (partUidAttribute, uid.toString());
    readDescriptorXml (element);
}

AudioDataPart::AudioDataPart (std::unique_ptr<PaddedSampleBuffer> buffer, double samplesPerSecond)
    : AudioDataPart (juce::File())
{
    embedded = true;
    sampleRate = samplesPerSecond;
    numChannels = buffer->getView().getNumChannels();
    // All samples are present from the start, so the position is at the end and there is nothing
    // to read.
    length = loadPosition = buffer->getView().getNumSamples();

    replaceSamples (std::move (buffer));
    finishLoading();
}

AudioDataPart::~AudioDataPart()
{
    // The overview's thread reads the samples and this part, so it has to end before the members
    // are destroyed.
    dismissClients();
    replaceOverview (nullptr);
}

void AudioDataPart::load (bool)
{
    // Some files take long to open: an AIFF file with thousands of markers took over a second.
    auto reader = openedReader != nullptr ? std::move (openedReader) : createReader();

    if (reader == nullptr)
        return;

    // Noted before the samples are read, so that a change to the file during loading still shows
    // in isOutOfDate. When the file cannot be opened, none of this is reached and the earlier
    // samples stay.
    loadedFileSize = getFile().getSize();
    loadedFileTime = getFile().getLastModificationTime().toMilliseconds();
    takeFormat (*reader);

    // If no client needs samples in memory, none are held, and the overview gets only the file.
    if (allClientsReadFiles())
    {
        replaceSamples (nullptr);
    }
    else
    {
        replaceSamples (std::make_shared<PaddedSampleBuffer> (numChannels, length));
        // run opens a reader of its own; the one opened above is left unread for the overview.
        run();
    }

    finishLoading (std::move (reader));
}

void AudioDataPart::takeFormat (const juce::AudioFormatReader& reader)
{
    numChannels = (int) reader.numChannels;
    length = (int) reader.lengthInSamples;
    sampleRate = reader.sampleRate;
    bitsPerSample = (int) reader.bitsPerSample;
}

void AudioDataPart::run()
{
    if (const auto reader = createReader())
        readSamples (*reader);

    // Set even when the file cannot be opened or a read fails, so that whoever waits for progress
    // does not wait for ever.
    progress = 1.0;
}

// The samples must already have numChannels channels and room for length samples. A failed read
// ends the loop, and loadPosition then tells how far the samples go.
void AudioDataPart::readSamples (juce::AudioFormatReader& reader)
{
    progress = 0.0;
    loadPosition = 0;

    // By way of a chunk, so that whoever plays the samples does not wait for the disk.
    juce::AudioSampleBuffer chunk (numChannels, chunkSize);

    while (loadPosition < length && ! threadShouldExit())
    {
        // A length of 1300 is read as 512, 512 and 276 samples.
        const auto count = std::min (length - loadPosition, chunkSize);

        if (! reader.read (chunk.getArrayOfWritePointers(), numChannels, loadPosition, count))
            return;

        const juce::ScopedLock guard (lock);

        for (int channel = 0; channel < numChannels; ++channel)
            samples->getView().copyFrom (channel, loadPosition, chunk, channel, 0, count);

        // Moved on only after the copy, because the overview takes samples below this position as
        // loaded.
        loadPosition += count;
        progress = loadPosition / getLength();
    }
}

void AudioDataPart::finishLoading (std::unique_ptr<juce::AudioFormatReader> reader)
{
    // Progress comes first, so that the new overview does not wait for a load that is over.
    // Without a reader, the overview opens the part's file itself or falls back on the buffer.
    progress = 1.0;
    replaceOverview (std::make_unique<AudioDataOverviewImage> (*this, getBuffer(), std::move (reader)));
}

void AudioDataPart::replaceSamples (std::shared_ptr<PaddedSampleBuffer> newSamples)
{
    // The overview reads the old samples.
    replaceOverview (nullptr);

    const juce::ScopedLock guard (lock);
    // The old samples go with the argument, after the lock is released, unless somebody still
    // shares them through fetchSamples.
    samples.swap (newSamples);
}

void AudioDataPart::replaceOverview (std::unique_ptr<AudioDataOverviewImage> newOverview)
{
    // The old one goes with the argument, so its thread is waited for outside the lock.
    const juce::ScopedLock guard (lock);
    overview.swap (newOverview);
}

void AudioDataPart::reloadAllFor (const juce::File& changedFile)
{
    for (const auto& resource : backwards (ResourceManager::getInstance()->getResources()))
        if (auto* part = dynamic_cast<AudioDataPart*> (resource.get()); part != nullptr && part->file == changedFile)
            part->load (true);
}

bool AudioDataPart::isOutOfDate() const
{
    // Either difference is enough. JUCE reports a size of 0 for a file that is gone, so deleting a
    // file that had content counts as a change.
    return getFile().getSize() != loadedFileSize
           || getFile().getLastModificationTime().toMilliseconds() != loadedFileTime;
}

std::unique_ptr<juce::AudioFormatReader> AudioDataPart::createReader() const
{
    return audiofiles::open (getFile());
}

// The pointer does not keep the samples alive: it is good only until replaceSamples puts others in
// their place. fetchSamples returns a share in them instead.
const juce::AudioSampleBuffer* AudioDataPart::getBuffer() const
{
    const juce::ScopedLock guard (lock);
    return samples != nullptr ? &samples->getView() : nullptr;
}

AudioDataOverviewImage* AudioDataPart::getOverview() const
{
    const juce::ScopedLock guard (lock);
    return overview.get();
}

bool AudioDataPart::isZeroCrossing (int index) const
{
    const juce::ScopedLock guard (lock);
    return samples != nullptr && crossesZeroAt (samples->getView(), index);
}

int AudioDataPart::findNearestZeroCrossing (int position) const
{
    // Held for the whole search, as the buffer must not be replaced in the middle of it.
    const juce::ScopedLock guard (lock);

    if (samples == nullptr)
        return noZeroCrossing;

    const auto& buffer = samples->getView();
    const auto end = buffer.getNumSamples();

    for (auto later = std::clamp (position, 0, end), earlier = later - 1; earlier >= 0 || later <= end;)
    {
        if (earlier >= 0 && crossesZeroAt (buffer, earlier))
            return earlier;

        if (later <= end && crossesZeroAt (buffer, later))
            return later;

        // A side that has run out is parked just outside, at -1 or end + 1, while the other goes
        // on. The loop ends when both are parked, which means that there is no crossing.
        earlier = std::max (earlier - 1, -1);
        later = std::min (later + 1, end + 1);
    }

    return noZeroCrossing;
}

double AudioDataPart::snapPosition (double position) const
{
    // Clamping would let NaN through, and converting it to int is undefined.
    if (std::isnan (position))
        return position;

    // Clamped before the conversion, so that infinite or huge positions fit an int. A position of
    // 1000.7 is searched from 1000; if nothing is found it is returned unchanged, fraction
    // included.
    const auto crossing = findNearestZeroCrossing ((int) std::clamp (position, 0.0, getLength()));
    return crossing != noZeroCrossing ? crossing : position;
}

juce::String AudioDataPart::getDisplayName() const
{
    return displayName.isNotEmpty() ? displayName : file.getFullPathName();
}

void AudioDataPart::drawPreview (juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto* peaks = getOverview();

    if (peaks == nullptr || numChannels < 1)
        return;

    // Whole pixels: two channels in a height of 101 get 50 each, and the last row of pixels stays
    // empty.
    const auto rowHeight = area.getHeight() / numChannels;

    for (int channel = 0; channel < numChannels; ++channel)
        peaks->paint (g, area.getX(), area.getY() + channel * rowHeight, area.getWidth(), rowHeight, 0.0, 1.0, channel);
}

void AudioDataPart::setEmbedded (bool shouldBeEmbedded)
{
    // Embedding can be turned off only while the file exists, since otherwise a document would be
    // left with a reference to nothing.
    if (shouldBeEmbedded || audiofiles::exists (getFile()))
        embedded = shouldBeEmbedded;
}

std::shared_ptr<PaddedSampleBuffer> AudioDataPart::fetchSamples() const
{
    // The lock covers the test and the copy of the pointer, not the reading of the file below.
    // Samples read there are given to the caller and not kept in the part.
    if (const juce::ScopedLock guard (lock); samples != nullptr)
        return samples;

    const auto reader = createReader();

    if (reader == nullptr)
        return nullptr;

    auto read = std::make_shared<PaddedSampleBuffer> ((int) reader->numChannels, (int) reader->lengthInSamples);
    return reader->read (&read->getView(), 0, read->getView().getNumSamples(), 0, true, true) ? read : nullptr;
}

bool AudioDataPart::writeWavFile (const juce::File& target) const
{
    const auto audio = fetchSamples();
    return audio != nullptr && audiofiles::writeWav (target, audio->getView(), sampleRate, bitsPerSample);
}

std::unique_ptr<juce::XmlElement> AudioDataPart::createEmbeddedXml() const
{
    const auto audio = fetchSamples();
    juce::MemoryBlock wav;

    // The stream writes into wav, and the block has its final size once the stream is gone, so the
    // text is made only after this condition.
    if (audio == nullptr
        || ! audiofiles::writeWav (std::make_unique<juce::MemoryOutputStream> (wav, false), audio->getView(),
                                   sampleRate, bitsPerSample))
        return nullptr;

    auto element = std::make_unique<juce::XmlElement> (embeddedTag);
    element->setAttribute (partUidAttribute, uid.toString());
    element->setAttribute (nameAttribute, getDisplayName());
    element->addTextElement (wav.toBase64Encoding());
    return element;
}

std::unique_ptr<juce::XmlElement> AudioDataPart::createElementXml() const
{
    auto element = std::make_unique<juce::XmlElement> (referenceTag);
    element->setAttribute (partUidAttribute, uid.toString());

    if (audiofiles::exists (getFile()))
        element->createNewChildElement (sourceFileTag)->setAttribute (partPathAttribute, file.getFullPathName());

    return element;
}

void AudioDataPart::readDescriptorXml (const juce::XmlElement& element)
{
    if (hasTag (element, descriptorTag))
    {
        // The file has to be set first, because load opens whatever file the part has. An element
        // with neither tag changes nothing.
        file = storedpaths::toFile (element.getStringAttribute (partPathAttribute));
        load (true);
    }
    else if (hasTag (element, embeddedTag))
    {
        displayName = element.getStringAttribute (nameAttribute);
        embedded = true;
        readEmbeddedAudio (element.getAllSubText().trim());
    }
}

void AudioDataPart::readEmbeddedAudio (const juce::String& text)
{
    juce::MemoryBlock wav;

    // The text begins with its size in bytes, which JUCE would allocate whatever it is.
    if (! juce::isPositiveAndBelow (text.getIntValue(), text.length()) || ! wav.fromBase64Encoding (text))
        return;

    // The stream refers to wav without copying it, so the reader must not outlive this function.
    if (const auto reader = audiofiles::open (std::make_unique<juce::MemoryInputStream> (wav, false)))
    {
        takeFormat (*reader);
        replaceSamples (std::make_shared<PaddedSampleBuffer> (numChannels, length));
        readSamples (*reader);
        // No reader is passed on, as it would depend on the local block; the overview is computed
        // from the samples.
        finishLoading();
    }
}

} // namespace vrnx
