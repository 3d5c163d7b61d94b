#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <functional>

namespace vrnx::test
{

/** Gives the sample of a channel at a position. */
using Signal = std::function<float (int channel, int position)>;

struct AudioFileShape
{
    int numSamples = 1000;
    int numChannels = 2;
    double sampleRate = 44100.0;

    /** 0 for the most that the format has. For WAV that is 32-bit floats, which keep every value, even NaN. */
    int bitsPerSample = 0;
};

/** Writes a WAV, AIFF, FLAC or Ogg file, as its extension says, and returns it. Throws if that cannot be done.

    Creates the folder, and replaces a file that is there already.
*/
juce::File writeAudioFile (const juce::File&, const AudioFileShape&, const Signal&);

/** Waits until the file is gone: Windows keeps a deleted file for as long as an overview is reading it. */
bool deleteAudioFile (const juce::File&);

/** The whole of an audio file, whatever its extension. Without channels if no format can open it. */
juce::AudioBuffer<float> readAudioFile (const juce::File&);

/** Shows where a sample was read: rises from 0 towards 1 over the length, and falls to -1 in the odd channels. */
Signal ramp (int numSamples);

Signal constant (float value);

/** The same in every channel. */
Signal sine (double frequency, double sampleRate = 44100.0, float level = 0.5f);

} // namespace vrnx::test
