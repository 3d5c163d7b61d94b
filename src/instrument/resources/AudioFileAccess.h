#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

/** The reading and writing of audio files that the resources have in common. Any thread. */
namespace vrnx::audiofiles
{

/** Whether it is a regular file: not a folder, a pipe or a device. False for a path that is not absolute, whatever
    lies in the working directory.
*/
bool exists (const juce::File&);

/** Null unless a format can open and decode the audio, its rate is one that a host can play at, and its size is one
    that we can handle: the length then fits an int, and ends where the file's samples do, whatever its header claims.
    The reader never sees the metadata of a WAV or AIFF file, which may have no more chunks than a sound needs.

    The first goes by the file's extension, the second by the content.
*/
std::unique_ptr<juce::AudioFormatReader> open (const juce::File&);
std::unique_ptr<juce::AudioFormatReader> open (std::unique_ptr<juce::InputStream>);

/** The MD5 of the whole file in hexadecimal digits; empty if the file cannot be read. */
juce::String getDigest (const juce::File&);

/** A depth that WAV does not have becomes 24 bits. */
bool writeWav (std::unique_ptr<juce::OutputStream>, const juce::AudioSampleBuffer&, double sampleRate, int bits);

/** The file is replaced whole, or else left as it was, giving false. */
bool writeWav (const juce::File&, const juce::AudioSampleBuffer&, double sampleRate, int bits);

/** The same, with one more chunk after the samples. Its name has four letters. */
bool writeWav (const juce::File&,
               const juce::AudioSampleBuffer&,
               double sampleRate,
               int bits,
               const juce::String& chunkName,
               const juce::MemoryBlock& chunk);

/** What the first chunk of that name holds in a WAV or AIFF file; nothing if there is none, or it is cut short. */
std::optional<juce::MemoryBlock> readChunk (const juce::File&, const juce::String& chunkName);

/** False for a WAV file that ends before its header says, which a reader would silently fill up with zeros. */
bool isWholeWav (const juce::File&);

} // namespace vrnx::audiofiles
