#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace vrnx
{

/** The stretch of audio that is scratched: cut around a centre, faded at both ends, and read as a ring.

    It is filled off to the side and then exchanged for the one that is playing.
*/
class ScratchWindow
{
public:
    struct Frame
    {
        float left, right;
    };

    ScratchWindow() = default;

    /** Silent. The length is in samples, and only its whole ones are held. */
    explicit ScratchWindow (double length);

    /** Copies the source's samples around the centre. What lies outside the source stays silent. */
    void cutFrom (juce::AudioFormatReader& source, juce::int64 centre, double sampleRate);
    void cutFrom (const juce::AudioSampleBuffer& source, juce::int64 centre, double sampleRate);

    bool isEmpty() const { return samples.getNumSamples() == 0; }

    /** Interpolates between the four samples around a position of 1 or more. The window must not be empty. */
    Frame read (double position) const
    {
        const auto whole = (int) position;
        const auto fraction = position - whole;
        const auto i0 = wrap (whole - 1), i1 = wrap (i0 + 1), i2 = wrap (i1 + 1), i3 = wrap (i2 + 1);

        const auto interpolate = [&] (const float* y)
        { return (float) hermite (y[i0], y[i1], y[i2], y[i3], fraction); };
        const auto* const* channels = samples.getArrayOfReadPointers();

        return { interpolate (channels[0]), interpolate (channels[1]) };
    }

private:
    static constexpr int numChannels = 2;

    /** The part of the window that a source covers. */
    struct Span
    {
        int start, length;
        juce::int64 sourceStart;
    };

    static double hermite (double y0, double y1, double y2, double y3, double t)
    {
        const auto c = 0.5 * (y2 - y0);
        const auto w = y1 - y2;
        const auto v = w + c;
        const auto k = v + w + 0.5 * (y3 - y1);

        return ((k * t - (k + v)) * t + c) * t + y1;
    }

    int wrap (int index) const { return index < samples.getNumSamples() ? index : index % samples.getNumSamples(); }

    Span findSpan (juce::int64 centre, juce::int64 sourceLength) const;
    void silenceDamagedSamples();
    void fadeEnds (double sampleRate);

    juce::AudioSampleBuffer samples;
};

} // namespace vrnx
