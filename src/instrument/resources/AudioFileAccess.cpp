#include "instrument/resources/AudioFileAccess.h"

#include "frame/AudioFormatManagerEx.h"

#include <juce_cryptography/juce_cryptography.h>

namespace vrnx::audiofiles
{

namespace
{
constexpr int streamBufferSize = 16384;
constexpr int fallbackBits = 24;

// The most that JUCE can write. With far more, its readers loop for ever.
constexpr unsigned int maxChannels = 128;

// A damaged header can claim any length, and memory is set aside by what it claims. The first leaves room for padding.
constexpr juce::int64 maxLength = std::numeric_limits<int>::max() - 65536;
constexpr juce::int64 maxSamplesInAllChannels = maxLength * 4;

std::unique_ptr<juce::AudioFormatReader> ifUsable (juce::AudioFormatReader* opened)
{
    std::unique_ptr<juce::AudioFormatReader> reader (opened);

    if (reader == nullptr || reader->numChannels > maxChannels)
        return nullptr;

    const auto length = reader->lengthInSamples;

    if (length < 0 || length > maxLength || length * reader->numChannels > maxSamplesInAllChannels)
        return nullptr;

    return reader;
}

/** A folder opens as well, and then never comes to its end. */
std::unique_ptr<juce::FileInputStream> openStream (const juce::File& file)
{
    return exists (file) ? file.createInputStream() : nullptr;
}
} // namespace

juce::File fromStoredPath (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File::createFileWithoutCheckingPath (path);
}

bool exists (const juce::File& file)
{
    return juce::File::isAbsolutePath (file.getFullPathName()) && file.existsAsFile();
}

std::unique_ptr<juce::AudioFormatReader> open (const juce::File& file)
{
    return exists (file) ? ifUsable (AudioFormatManagerEx::getInstance()->createReaderFor (file)) : nullptr;
}

std::unique_ptr<juce::AudioFormatReader> open (std::unique_ptr<juce::InputStream> stream)
{
    return ifUsable (AudioFormatManagerEx::getInstance()->createReaderFor (std::move (stream)));
}

juce::String getDigest (const juce::File& file)
{
    const auto stream = openStream (file);

    if (stream == nullptr)
        return {};

    juce::BufferedInputStream buffered (*stream, streamBufferSize);
    return juce::MD5 (buffered).toHexString();
}

bool writeWav (std::unique_ptr<juce::OutputStream> stream,
               const juce::AudioSampleBuffer& samples,
               double sampleRate,
               int bits)
{
    juce::WavAudioFormat format;

    if (! format.getPossibleBitDepths().contains (bits))
        bits = fallbackBits;

    const std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (stream.get(), sampleRate, (unsigned int) samples.getNumChannels(), bits, {}, 0));

    if (writer == nullptr)
        return false;

    stream.release();
    return samples.getNumSamples() == 0 || writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples());
}

bool writeWav (const juce::File& file, const juce::AudioSampleBuffer& samples, double sampleRate, int bits)
{
    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    if (file.isDirectory()
        || ! writeWav (temporary.getFile().createOutputStream (streamBufferSize), samples, sampleRate, bits))
        return false;

    // The writer keeps quiet if the last of its data does not fit on the disk.
    return isWholeWav (temporary.getFile()) && temporary.overwriteTargetFileWithTemporary();
}

bool isWholeWav (const juce::File& file)
{
    constexpr int chunkHeaderSize = 8;
    const auto stream = openStream (file);

    if (stream == nullptr || stream->getTotalLength() < chunkHeaderSize)
        return false;

    // Only the form for files over 4 GB has another name, and keeps its size elsewhere.
    if (stream->readInt() != (int) juce::ByteOrder::littleEndianInt ("RIFF"))
        return true;

    const auto claimedSize = (juce::uint32) stream->readInt();
    return claimedSize <= stream->getNumBytesRemaining();
}

} // namespace vrnx::audiofiles
