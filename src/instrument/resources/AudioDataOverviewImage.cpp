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
constexpr int samplesPerRead = 32 * AudioDataOverviewImage::samplesPerBlock;
constexpr int maxChannelsOfFile = 2;
constexpr float minTextScale = 0.7f;

/** Samples that are not finite count as silence, as they do when they are played. */
juce::Range<float> findLevels (const juce::AudioSampleBuffer& buffer, int channel, int start, int count)
{
    auto lowest = std::numeric_limits<float>::max(), highest = -lowest;

    for (const auto *sample = buffer.getReadPointer (channel, start), *end = sample + count; sample != end; ++sample)
    {
        const auto level = std::isfinite (*sample) ? *sample : 0.0f;
        lowest = std::min (lowest, level);
        highest = std::max (highest, level);
    }

    return { lowest, highest };
}

/** The values that fall into the width of a painting, and how many of them make one step from left to right. */
struct VisibleSpan
{
    /** However short the span, it holds a value, so that something is drawn. */
    VisibleSpan (int numValues, double start, double end, int width)
        : first ((int) std::clamp (numValues * start, 0.0, numValues - 1.0)),
          count ((int) std::clamp (numValues * (end - start), 1.0, (double) (numValues - first))),
          step (std::max (count / width, 1))
    {
    }

    int first, count, step;
};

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

/** Values from numReady on are not read, and stay flat. */
void paintWaveform (juce::Graphics& g,
                    juce::Rectangle<int> area,
                    const juce::AudioSampleBuffer& values,
                    int channel,
                    VisibleSpan span,
                    int numReady)
{
    const auto pixelsPerStep = (float) area.getWidth() / ((float) span.count / (float) span.step);
    const auto end = span.first + span.count;
    auto left = (float) area.getX();

    for (auto index = span.first; index < end; left += pixelsPerStep)
    {
        const auto count = std::min (span.step, end - index);
        const auto levels =
            index + count <= numReady ? findLevels (values, channel, index, count) : juce::Range<float>();
        index += count;

        for (auto offset = 0.0f; offset < pixelsPerStep; ++offset)
            paintColumn (g, std::min (juce::roundToInt (left + offset), area.getRight() - 1), area, levels);
    }
}
} // namespace

AudioDataOverviewImage::AudioDataOverviewImage() : juce::Thread ("overviewimage") {}

AudioDataOverviewImage::AudioDataOverviewImage (const juce::File& file, const juce::AudioSampleBuffer* buffer)
    : juce::Thread ("loverviewimage")
{
    setSource (file, buffer);
}

AudioDataOverviewImage::AudioDataOverviewImage (AudioDataPart& owner, const juce::AudioSampleBuffer* buffer)
    : juce::Thread ("loverviewimage"),
      part (&owner)
{
    setSource (owner.getFile(), buffer);
}

AudioDataOverviewImage::~AudioDataOverviewImage()
{
    // With a time limit, JUCE would kill a thread that a slow disk holds up.
    stopThread (untilItEnds);
    sendClassMessage (aboutToBeDeleted);
}

void AudioDataOverviewImage::setSource (const juce::File& file, const juce::AudioSampleBuffer* buffer)
{
    if (file == sourceFile && buffer == sourceBuffer)
        return;

    stopThread (untilItEnds);
    samplesDone = 0;
    sourceBuffer = buffer;

    reader = audiofiles::open (file);
    sourceFile = reader != nullptr ? file : juce::File();
    fileLength = reader != nullptr ? (int) reader->lengthInSamples : 0;
    fileChannels = reader != nullptr ? (int) reader->numChannels : 0;

    if (reader != nullptr)
        startComputing (fileChannels, fileLength);
    else if (buffer != nullptr)
        startComputing (buffer->getNumChannels(), buffer->getNumSamples());
}

void AudioDataOverviewImage::startComputing (int numChannels, int numSamples)
{
    const auto numBlocks = numChannels > 0 && numSamples > 0 ? (numSamples - 1) / samplesPerBlock + 1 : 0;

    peaksDone = 0;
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
    if (reader == nullptr)
        summariseBuffer();
    else if (! readCache() && summariseFile())
        audiofiles::writeWav (getCacheFileFor (sourceFile), peaks, reader->sampleRate, cacheBits);

    reader.reset();
}

bool AudioDataOverviewImage::readCache()
{
    const auto cacheFile = getCacheFileFor (sourceFile);
    const auto cache = audiofiles::isWholeWav (cacheFile) ? audiofiles::open (cacheFile.createInputStream()) : nullptr;

    if (cache == nullptr || cache->lengthInSamples != peaks.getNumSamples()
        || ! cache->read (&peaks, 0, peaks.getNumSamples(), 0, true, true))
        return false;

    samplesDone = fileLength;
    peaksDone = peaks.getNumSamples();
    return true;
}

bool AudioDataOverviewImage::summariseFile()
{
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

    return allRead && samplesDone == fileLength;
}

void AudioDataOverviewImage::summariseBuffer()
{
    const auto numSamples = sourceBuffer->getNumSamples();

    while (samplesDone < numSamples && ! threadShouldExit())
    {
        const auto count = std::min (numSamples - samplesDone, samplesPerBlock);

        if (part != nullptr && part->getProgress() < 1.0 && samplesDone + count > part->getLoadPosition())
            wait (loadPollMs);
        else
            summarise (*sourceBuffer, samplesDone, count);
    }
}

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
    const auto showsSamples = numSamples > 0 && VisibleSpan (numSamples, start, end, width).step <= samplesPerBlock;
    const auto& values = showsSamples ? *sourceBuffer : peaks;

    if (juce::isPositiveAndBelow (channel, values.getNumChannels()))
        paintWaveform (g, area, values, channel, { values.getNumSamples(), start, end, width },
                       showsSamples ? numSamples : peaksDone.load());

    paintProgress (g, area);
}

void AudioDataOverviewImage::paintProgress (juce::Graphics& g, juce::Rectangle<int> area) const
{
    const auto done = samplesDone.load();

    if (done >= getLength())
        return;

    g.setFont ((float) (area.getHeight() / 2));
    g.setColour (colours::accentBlue.withAlpha (0.5f));
    g.drawFittedText (juce::String (juce::roundToInt (done / getLength() * 100.0)) + "%", area,
                      juce::Justification::centred, 1, minTextScale);
}

} // namespace vrnx
