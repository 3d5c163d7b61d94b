#include "instrument/resources/AudioFileAccess.h"

#include "core/DocumentChecks.h"
#include "core/StoredPaths.h"
#include "frame/AudioFormatManagerEx.h"
#include "instrument/resources/ChunkMaskingStream.h"
#include "instrument/resources/FlacFrames.h"

#include <juce_cryptography/juce_cryptography.h>

namespace vrnx::audiofiles
{

namespace
{
constexpr int streamBufferSize = 16384;
constexpr int fallbackBits = 24;

// The most that JUCE can write. With far more, its readers loop for ever.
constexpr unsigned int maxChannels = 128;

// No sound is recorded faster, as no host plays faster. Far beyond, a WAV writer's byte rate overflows.
constexpr double maxSampleRate = 1.5e6;

// A damaged header can claim any length, and memory is set aside by what it claims. The first leaves room for padding.
constexpr juce::int64 maxLength = std::numeric_limits<int>::max() - 65536;
constexpr juce::int64 maxSamplesInAllChannels = maxLength * 4;

/** WAV and AIFF readers give silence, or noise, for depths that they cannot decode. */
bool canDecode (const juce::AudioFormatReader& reader)
{
    const auto bits = reader.bitsPerSample;
    const auto hasChunks =
        reader.getFormatName().containsIgnoreCase ("wav") || reader.getFormatName().containsIgnoreCase ("aiff");

    return ! hasChunks
           || (reader.usesFloatingPointData ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32));
}

/** What a file's headers claim, and what its data says. */
struct Layout
{
    std::optional<juce::int64> sampleBytes;
    std::optional<flac::Frames> flacFrames;
};

/** The length goes no further than the samples that the file holds: by its bytes where they are not compressed. */
void limitToData (juce::AudioFormatReader& reader, const Layout& layout)
{
    const auto bytesPerFrame = (juce::int64) reader.numChannels * (reader.bitsPerSample / 8);
    auto end = reader.lengthInSamples;

    if (layout.sampleBytes.has_value() && bytesPerFrame > 0)
        end = *layout.sampleBytes / bytesPerFrame;
    else if (layout.flacFrames.has_value() && layout.flacFrames->end.has_value())
        end = *layout.flacFrames->end;

    reader.lengthInSamples = juce::jlimit ((juce::int64) 0, reader.lengthInSamples, end);
}

Layout scan (ChunkMaskingStream& stream)
{
    return { stream.getSampleBytes(), flac::scan (stream) };
}

std::unique_ptr<juce::AudioFormatReader> ifUsable (juce::AudioFormatReader* opened, const Layout& layout)
{
    std::unique_ptr<juce::AudioFormatReader> reader (opened);

    if (reader == nullptr || reader->numChannels > maxChannels || ! canDecode (*reader)
        || ! (reader->sampleRate > 0.0 && reader->sampleRate <= maxSampleRate))
        return nullptr;

    limitToData (*reader, layout);
    const auto length = reader->lengthInSamples;

    if (length < 0 || length > maxLength || length * reader->numChannels > maxSamplesInAllChannels)
        return nullptr;

    return reader;
}

/** The most channels that any of a WAV file's format chunks gives, since JUCE's reader takes each one it finds; 0 for
    another file.
*/
unsigned int readMostWavChannels (ChunkMaskingStream& stream)
{
    constexpr int channelsOffset = 2;
    const auto start = stream.getPosition();
    unsigned int most = 0;

    for (const auto& format : stream.findChunks ("fmt "))
    {
        if (format.size < channelsOffset + (juce::int64) sizeof (juce::uint16))
            continue;

        stream.setPosition (format.contentStart + channelsOffset);
        most = juce::jmax (most, (unsigned int) (juce::uint16) stream.readShort());
    }

    stream.setPosition (start);
    return most;
}

/** Whether a reader may be given the file at all. JUCE's WAV reader names each channel as it opens a file, and past the
    most that it can write, its names run out of their type's range.
*/
bool mayBeOpened (ChunkMaskingStream& stream)
{
    return stream.isWhole() && readMostWavChannels (stream) <= maxChannels;
}

/** A folder opens as well, and then never comes to its end. */
std::unique_ptr<juce::FileInputStream> openStream (const juce::File& file)
{
    return exists (file) ? file.createInputStream() : nullptr;
}
} // namespace

bool exists (const juce::File& file)
{
    // A pipe or a device would hold up whoever opens it, or never come to its end.
    return storedpaths::isAbsolute (file.getFullPathName()) && documents::isRegularFile (file);
}

std::unique_ptr<juce::AudioFormatReader> open (const juce::File& file)
{
    if (! exists (file))
        return nullptr;

    // As JUCE's manager does, by extension, but through a stream of our own.
    for (auto* format : *AudioFormatManagerEx::getInstance())
        if (format->canHandleFile (file))
            if (auto stream = file.createInputStream())
            {
                auto masked = std::make_unique<ChunkMaskingStream> (std::move (stream));

                if (! mayBeOpened (*masked))
                    return nullptr;

                const auto layout = scan (*masked);

                if (auto* reader = format->createReaderFor (masked.release(), true))
                    return ifUsable (reader, layout);
            }

    return nullptr;
}

std::unique_ptr<juce::AudioFormatReader> open (std::unique_ptr<juce::InputStream> stream)
{
    if (stream == nullptr)
        return nullptr;

    auto masked = std::make_unique<ChunkMaskingStream> (std::move (stream));

    if (! mayBeOpened (*masked))
        return nullptr;

    const auto layout = scan (*masked);
    return ifUsable (AudioFormatManagerEx::getInstance()->createReaderFor (std::move (masked)), layout);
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

bool writeWav (const juce::File& file,
               const juce::AudioSampleBuffer& samples,
               double sampleRate,
               int bits,
               const juce::String& chunkName,
               const juce::MemoryBlock& chunk)
{
    constexpr int riffSizePosition = 4, riffHeaderSize = 8;
    juce::MemoryBlock wav;

    if (chunkName.length() != 4
        || ! writeWav (std::make_unique<juce::MemoryOutputStream> (wav, false), samples, sampleRate, bits))
        return false;

    juce::MemoryOutputStream appended (wav, true);
    appended.write (chunkName.toRawUTF8(), 4);
    appended.writeInt ((int) chunk.getSize());
    appended.write (chunk.getData(), chunk.getSize());

    if (chunk.getSize() % 2 != 0)
        appended.writeByte (0);

    appended.flush();
    const auto riffSize = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (wav.getSize() - riffHeaderSize));
    wav.copyFrom (&riffSize, riffSizePosition, sizeof (riffSize));

    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    return ! file.isDirectory() && temporary.getFile().replaceWithData (wav.getData(), wav.getSize())
           && temporary.overwriteTargetFileWithTemporary();
}

std::optional<juce::MemoryBlock> readChunk (const juce::File& file, const juce::String& chunkName)
{
    auto stream = openStream (file);

    if (stream == nullptr)
        return std::nullopt;

    ChunkMaskingStream chunks (std::move (stream));
    const auto chunk = chunks.findChunk (chunkName);
    juce::MemoryBlock content;

    if (! chunk.has_value() || chunk->contentStart + chunk->size > chunks.getTotalLength()
        || ! chunks.setPosition (chunk->contentStart)
        || chunks.readIntoMemoryBlock (content, (ssize_t) chunk->size) != (size_t) chunk->size)
        return std::nullopt;

    return content;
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
