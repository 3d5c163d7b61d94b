/*
 * Condenses audio into a minimum and a maximum for each 256 samples on a background thread, and
 * draws waveforms from them. setSource stops the thread, opens the new source and lets
 * startComputing size the peaks before the thread starts again. run then fills them from the cache
 * file, the audio file or the buffer, and a complete pass over a file is written back as a cache.
 * The thread raises peaksDone after the values are in place, and painting treats whatever lies
 * above that count as flat. Close views skip the peaks and look at the buffer's own samples.
 */
#include "instrument/resources/AudioDataOverviewImage.h"

#include "instrument/resources/AudioFileAccess.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
constexpr int untilItEnds = -1;
constexpr int loadPollMs = 5;
constexpr int cacheBits = 16;
constexpr int peaksPerBlock = 2;
// A whole number of blocks, 32 * 256 = 8192 samples, so that each read of a file starts on a block
// boundary and only the file's last block can be short.
constexpr int samplesPerRead = 32 * AudioDataOverviewImage::samplesPerBlock;
constexpr int maxChannelsOfFile = 2;
constexpr float minTextScale = 0.7f;
constexpr auto recordChunk = "srcf";

/** The source's size in bytes and the time of its last change in milliseconds, as text. */
juce::MemoryBlock recordOf (const juce::File& source)
{
    const auto text =
        juce::String (source.getSize()) + " " + juce::String (source.getLastModificationTime().toMilliseconds());
    // The bytes go without a terminating zero. readCache compares them whole, so a change to this
    // format makes existing caches count as out of date.
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

/** Samples that are not finite count as silence, as they do when they are played. */
juce::Range<float> findLevels (const juce::AudioSampleBuffer& buffer, int channel, int start, int count)
{
    // The count must be at least 1: without a sample to replace them, these starting extremes
    // would be returned as levels.
    auto lowest = std::numeric_limits<float>::max(), highest = -lowest;

    for (const auto *sample = buffer.getReadPointer (channel, start), *end = sample + count; sample != end; ++sample)
    {
        const auto level = std::isfinite (*sample) ? *sample : 0.0f;
        lowest = std::min (lowest, level);
        highest = std::max (highest, level);
    }

    return { lowest, highest };
}

// The first line reaches from the middle to the levels, the dimmer one over it covers only the
// range between minimum and maximum. In an area 100 high at y 0, a level of 0.5 lies at 25,
// silence at 50 and -1 at 100; louder levels are held at the edges.
void paintColumn (juce::Graphics& g, int x, juce::Rectangle<int> area, juce::Range<float> levels)
{
    const auto toY = [&] (float level)
    { return (float) area.getY() + (float) area.getHeight() * (1.0f - std::clamp (level, -1.0f, 1.0f)) * 0.5f; };

    const auto top = toY (levels.getEnd()), middle = toY (0.0f), bottom = toY (levels.getStart());

    // At least a pixel, so that silence shows as a line.
    g.setColour (colours::textLight);
    g.drawVerticalLine (x, std::min (top, middle - 0.5f), std::max (bottom, middle + 0.5f));
    g.setColour (colours::textLightDim);
    g.drawVerticalLine (x, top, bottom);
}

/** Gives each column the levels of the samples under it: one at least, however close the view. */
template <typename LevelsOf>
void paintWaveform (
    juce::Graphics& g, juce::Rectangle<int> area, double numSamples, double start, double end, LevelsOf&& levelsOf)
{
    const auto sampleAt = [&] (int column) { return numSamples * (start + (end - start) * column / area.getWidth()); };

    for (int column = 0; column < area.getWidth(); ++column)
    {
        // With 1000 samples on 300 columns, the first three columns show samples 0 to 2, 3 to 6
        // and 6 to 9, so neighbours may share one but none is left out. With 10 samples on 100
        // columns, column 0 would end at -1 and is raised to its first sample, 0. Columns outside
        // the audio repeat its first or last sample.
        const auto first = (int) std::clamp (sampleAt (column), 0.0, numSamples - 1.0);
        const auto last = (int) std::clamp (std::round (sampleAt (column + 1)) - 1.0, (double) first, numSamples - 1.0);

        paintColumn (g, area.getX() + column, area, levelsOf (first, last));
    }
}
} // namespace

AudioDataOverviewImage::AudioDataOverviewImage() : juce::Thread ("overviewimage") {}

AudioDataOverviewImage::AudioDataOverviewImage (const juce::File& file, const juce::AudioSampleBuffer* buffer)
    : juce::Thread ("loverviewimage")
{
    setSource (file, buffer);
}

AudioDataOverviewImage::AudioDataOverviewImage (AudioDataPart& owner,
                                                const juce::AudioSampleBuffer* buffer,
                                                std::unique_ptr<juce::AudioFormatReader> opened)
    : juce::Thread ("loverviewimage"),
      part (&owner)
{
    // Handing over the reader spares opening the file a second time, which can be slow.
    setSource (owner.getFile(), buffer, std::move (opened));
}

// The thread has to end here, because run uses members that are destroyed before the Thread base
// class is. The message goes out afterwards, while the peaks still exist.
AudioDataOverviewImage::~AudioDataOverviewImage()
{
    // With a time limit, JUCE would kill a thread that a slow disk holds up.
    stopThread (untilItEnds);
    sendClassMessage (aboutToBeDeleted);
}

void AudioDataOverviewImage::setSource (const juce::File& file,
                                        const juce::AudioSampleBuffer* buffer,
                                        std::unique_ptr<juce::AudioFormatReader> opened)
{
    if (file == sourceFile && buffer == sourceBuffer)
        return;

    // The thread reads the fields below without a lock, so it must have ended before the first of
    // them changes.
    stopThread (untilItEnds);
    samplesDone = 0;
    sourceBuffer = buffer;

    reader = opened != nullptr ? std::move (opened) : audiofiles::open (file);
    // A file that cannot be opened is not remembered. getLength then goes by the buffer, and a
    // later call with the same file tries to open it again.
    sourceFile = reader != nullptr ? file : juce::File();
    // Taken before the peaks are computed: if the file's size or time changes meanwhile, the cache
    // carries the earlier record and readCache turns it down next time.
    sourceRecord = recordOf (sourceFile);
    fileLength = reader != nullptr ? (int) reader->lengthInSamples : 0;
    fileChannels = reader != nullptr ? (int) reader->numChannels : 0;

    if (reader != nullptr)
        startComputing (fileChannels, fileLength);
    else if (buffer != nullptr)
        startComputing (buffer->getNumChannels(), buffer->getNumSamples());
}

void AudioDataOverviewImage::startComputing (int numChannels, int numSamples)
{
    // Rounds up without adding to numSamples, which could overflow: 1000 samples give 999 / 256 +
    // 1 = 4 blocks, thus 8 values, and 512 samples give 2 blocks.
    const auto numBlocks = numChannels > 0 && numSamples > 0 ? (numSamples - 1) / samplesPerBlock + 1 : 0;

    peaksDone = 0;
    peaksLength = numSamples;
    peaks = juce::AudioSampleBuffer (numChannels, numBlocks * peaksPerBlock);
    peaks.clear();

    if (hasPeaks())
        startThread();
    else
        reader.reset();
}

double AudioDataOverviewImage::getLength() const
{
    return sourceFile == juce::File() && sourceBuffer != nullptr ? sourceBuffer->getNumSamples() : fileLength;
}

void AudioDataOverviewImage::run()
{
    // A file is preferred even when there is a buffer too. writeCache still needs the reader for
    // its sample rate, so the reader is closed last.
    if (reader == nullptr)
        summariseBuffer();
    else if (! readCache() && summariseFile())
        writeCache();

    reader.reset();
}

void AudioDataOverviewImage::writeCache() const
{
    if (mayReplaceCache())
        audiofiles::writeWav (getCacheFileFor (sourceFile), peaks, reader->sampleRate, cacheBits, recordChunk,
                              sourceRecord);
}

bool AudioDataOverviewImage::mayReplaceCache() const
{
    const auto cacheFile = getCacheFileFor (sourceFile);

    if (! cacheFile.exists() || (audiofiles::exists (cacheFile) && cacheFile.getSize() == 0)
        || audiofiles::readChunk (cacheFile, recordChunk).has_value())
        return true;

    // One from before caches recorded their source: peaks in a WAV of the source's rate and channels.
    const auto older = audiofiles::exists (cacheFile) ? audiofiles::open (cacheFile.createInputStream()) : nullptr;

    return older != nullptr && older->getFormatName().containsIgnoreCase ("wav") && older->bitsPerSample == cacheBits
           && (int) older->numChannels == fileChannels && older->sampleRate == reader->sampleRate;
}

bool AudioDataOverviewImage::readCache()
{
    // A cache of another file of the same name, "beat.aiff" beside "beat.wav", or of an earlier state of this one.
    const auto cacheFile = getCacheFileFor (sourceFile);

    // A cache without the record yields an empty optional, which never equals the record, so it is
    // computed anew.
    if (audiofiles::readChunk (cacheFile, recordChunk) != std::optional<juce::MemoryBlock> (sourceRecord))
        return false;

    const auto cache = audiofiles::isWholeWav (cacheFile) ? audiofiles::open (cacheFile.createInputStream()) : nullptr;

    // A read that fails halfway may leave values in the peaks. They do no harm, as peaksDone is
    // still 0 and summariseFile overwrites them from the start.
    if (cache == nullptr || cache->lengthInSamples != peaks.getNumSamples()
        || ! cache->read (&peaks, 0, peaks.getNumSamples(), 0, true, true))
        return false;

    samplesDone = fileLength;
    peaksDone = peaks.getNumSamples();
    return true;
}

bool AudioDataOverviewImage::summariseFile()
{
    // Of a file with more channels only the first two are summarised; the others keep the zeros
    // from startComputing and are drawn flat.
    juce::AudioSampleBuffer chunk (std::min (fileChannels, maxChannelsOfFile), samplesPerRead);
    auto allRead = true;

    while (samplesDone < fileLength && ! threadShouldExit())
    {
        const auto count = std::min (fileLength - samplesDone, samplesPerRead);

        // What cannot be read is shown as silence, but not remembered as such.
        if (! reader->read (&chunk, 0, count, samplesDone, true, true))
        {
            chunk.clear();
            allRead = false;
        }

        for (int start = 0; start < count; start += samplesPerBlock)
            summarise (chunk, start, std::min (count - start, samplesPerBlock));
    }

    // A pass that was stopped early or had a failed read returns false, which keeps run from
    // caching it.
    return allRead && samplesDone == fileLength;
}

void AudioDataOverviewImage::summariseBuffer()
{
    const auto numSamples = sourceBuffer->getNumSamples();

    while (samplesDone < numSamples && ! threadShouldExit())
    {
        const auto count = std::min (numSamples - samplesDone, samplesPerBlock);

        // While the part is loading, a block is taken only once all its samples have arrived.
        // Progress of 1.0 ends the waiting even if loading stopped short of the end.
        if (part != nullptr && part->getProgress() < 1.0 && samplesDone + count > part->getLoadPosition())
            wait (loadPollMs);
        else
            summarise (*sourceBuffer, samplesDone, count);
    }
}

// Each block takes two neighbouring values, the minimum first: block 3 is at 6 and 7. peaksDone
// must be raised after both are written for all channels, since the painter reads up to it without
// a lock.
void AudioDataOverviewImage::summarise (const juce::AudioSampleBuffer& source, int start, int count)
{
    for (int channel = 0; channel < source.getNumChannels(); ++channel)
    {
        const auto levels = findLevels (source, channel, start, count);
        peaks.setSample (channel, peaksDone, levels.getStart());
        peaks.setSample (channel, peaksDone + 1, levels.getEnd());
    }

    samplesDone += count;
    peaksDone += peaksPerBlock;
}

void AudioDataOverviewImage::paint (
    juce::Graphics& g, int x, int y, int width, int height, double start, double end, int channel) const
{
    const juce::Rectangle<int> area (x, y, width, height);

    if (area.isEmpty() || ! std::isfinite (end - start))
        return;

    if (! hasPeaks())
    {
        g.drawFittedText ("no peak data", area, juce::Justification::centred, 3, minTextScale);
        return;
    }

    const auto numSamples = sourceBuffer != nullptr ? sourceBuffer->getNumSamples() : 0;
    // Samples are used when a column covers no more than about one block. A buffer of 100000
    // samples shown whole has 250 to a column at a width of 400 and is drawn from samples; at a
    // width of 200 it has 500 and is drawn from peaks.
    const auto showsSamples = numSamples > 0 && std::floor (numSamples * (end - start) / width) <= samplesPerBlock;

    const auto levelsOf = [&] (int first, int last)
    {
        return showsSamples ? findLevels (*sourceBuffer, channel, first, last + 1 - first)
                            : findPeakLevels (channel, first, last);
    };

    if (juce::isPositiveAndBelow (channel, (showsSamples ? *sourceBuffer : peaks).getNumChannels()))
        paintWaveform (g, area, showsSamples ? numSamples : peaksLength, start, end, levelsOf);

    paintProgress (g, area);
}

juce::Range<float> AudioDataOverviewImage::findPeakLevels (int channel, int firstSample, int lastSample) const
{
    // Whole blocks only: a minimum without its maximum would be drawn as one half of the wave.
    const auto first = firstSample / samplesPerBlock * peaksPerBlock;
    // Samples 300 to 700 touch blocks 1 and 2, so the values 2 to 5 are searched and end is 6. If
    // peaksDone is below 6, the whole column is flat until the thread gets there.
    const auto end = (lastSample / samplesPerBlock + 1) * peaksPerBlock;

    return end <= peaksDone ? findLevels (peaks, channel, first, end - first) : juce::Range<float>();
}

void AudioDataOverviewImage::paintProgress (juce::Graphics& g, juce::Rectangle<int> area) const
{
    const auto done = samplesDone.load();

    // This also covers a length of 0, which the division below could not take. With 2560 of 10000
    // samples done, the text is 26%.
    if (done >= getLength())
        return;

    g.setFont ((float) (area.getHeight() / 2));
    g.setColour (colours::accentBlue.withAlpha (0.5f));
    g.drawFittedText (juce::String (juce::roundToInt (done / getLength() * 100.0)) + "%", area,
                      juce::Justification::centred, 1, minTextScale);
}

} // namespace vrnx
