#include "instrument/ScratchWindow.h"

namespace vrnx
{

namespace
{
constexpr int millisecondsPerSecond = 1000;

// 60 dB over full scale: no sound holds more, and what the filters make of it stays far from a float's limits.
constexpr float largestSample = 1000.0f;
} // namespace

ScratchWindow::ScratchWindow (double length) : samples (numChannels, (int) length)
{
    samples.clear();
}

void ScratchWindow::cutFrom (juce::AudioFormatReader& source, juce::int64 centre, double sampleRate)
{
    // The reader copies a mono file into both channels, and leaves out any beyond the second.
    if (const auto span = findSpan (centre, source.lengthInSamples); span.length > 0 && source.numChannels > 0)
        source.read (&samples, span.start, span.length, span.sourceStart, true, true);

    silenceDamagedSamples();
    fadeEnds (sampleRate);
}

void ScratchWindow::cutFrom (const juce::AudioSampleBuffer& source, juce::int64 centre, double sampleRate)
{
    if (const auto span = findSpan (centre, source.getNumSamples()); span.length > 0 && source.getNumChannels() > 0)
        for (int channel = 0; channel < numChannels; ++channel)
            samples.copyFrom (channel, span.start, source, std::min (channel, source.getNumChannels() - 1),
                              (int) span.sourceStart, span.length);

    silenceDamagedSamples();
    fadeEnds (sampleRate);
}

ScratchWindow::Span ScratchWindow::findSpan (juce::int64 centre, juce::int64 sourceLength) const
{
    const auto first = centre - samples.getNumSamples() / 2;
    const auto covered = juce::Range<juce::int64>::withStartAndLength (first, samples.getNumSamples())
                             .getIntersectionWith ({ 0, sourceLength });

    return { (int) (covered.getStart() - first), (int) covered.getLength(), covered.getStart() };
}

void ScratchWindow::silenceDamagedSamples()
{
    // A single one would stay in the filters' memory for good.
    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* begin = samples.getWritePointer (channel);
        std::replace_if (
            begin, begin + samples.getNumSamples(), [] (float x) { return ! (std::abs (x) <= largestSample); }, 0.0f);
    }
}

void ScratchWindow::fadeEnds (double sampleRate)
{
    const auto fadeLength = std::min ((int) sampleRate / millisecondsPerSecond, samples.getNumSamples());

    if (fadeLength <= 0)
        return;

    samples.applyGainRamp (0, fadeLength, 0.0f, 1.0f);
    samples.applyGainRamp (samples.getNumSamples() - fadeLength, fadeLength, 1.0f, 0.0f);
}

} // namespace vrnx
