/*
 * Builds audio files in memory and checks what audiofiles::open and flac::scan make of them:
 * metadata that nobody uses, far too many chunks, too many channels and endless padding. The WAV
 * and AIFF files are extended or written byte by byte, so each size field in them has to be kept
 * in step with the content. Success is judged by comparison with JUCE's own reader, by a null
 * result for a refusal, or by a count of reads, so that no test depends on elapsed time.
 */
#include "frame/AudioFormatManagerEx.h"
#include "instrument/resources/AudioFileAccess.h"
#include "instrument/resources/FlacFrames.h"
#include "support/AudioFiles.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

/** Appends a chunk, and corrects the size of the file's outer chunk, in the byte order of its format. */
juce::File appendChunk (const juce::File& file, const char* name, const juce::MemoryBlock& content, bool bigEndian)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);

    {
        // The stream appends to the block and trims it to the length written only when it is
        // destroyed, so this scope has to end before bytes.getSize() is used below.
        juce::MemoryOutputStream out (bytes, true);
        const auto size = (int) content.getSize();
        out.write (name, 4);
        bigEndian ? out.writeIntBigEndian (size) : out.writeInt (size);
        out << content;
        // Chunks start at even offsets, so content of odd length gets one zero byte, which the
        // chunk's own size leaves out.
        out.writeRepeatedByte (0, content.getSize() % 2);
    }

    // The outer size does not count its own header of eight bytes, the name and the size itself: a
    // file of 1000 bytes stores 992.
    const auto outerSize = (juce::uint32) bytes.getSize() - 8;
    const auto stored =
        bigEndian ? juce::ByteOrder::swapIfLittleEndian (outerSize) : juce::ByteOrder::swapIfBigEndian (outerSize);
    // copyFrom takes the bytes as they lie in memory, which is why the value was swapped for the
    // host first. The size stands at offset 4, after the outer chunk's name.
    bytes.copyFrom (&stored, 4, 4);
    file.replaceWithData (bytes.getData(), bytes.getSize());
    return file;
}

/** As many markers as an AIFF file can have, each with a name. */
juce::MemoryBlock markers()
{
    // The largest count that the 16-bit field can hold. The cast to short makes it -1, which has
    // the same bits.
    constexpr int numMarkers = 65535;
    juce::MemoryOutputStream out;
    out.writeShortBigEndian ((short) numMarkers);

    for (int i = 0; i < numMarkers; ++i)
    {
        // The ids run from 1 to 65535, so they are all different and none is zero.
        out.writeShortBigEndian ((short) (i + 1));
        // The positions repeat from 0 to 999 and so stay within the 1000 frames of the file.
        out.writeIntBigEndian (i % 1000);
        // The name is a length byte and its text, two bytes together, so it needs no padding. A
        // marker takes 2 + 4 + 2 = 8 bytes.
        out.writeByte (1);
        out.writeByte ('m');
    }

    return out.getMemoryBlock();
}

TEST (AudioFileAccess, MetadataThatIsNeverUsedIsNeverParsedAndTheSoundStaysTheSame)
{
    // A title in the form of a list of texts.
    juce::MemoryOutputStream texts;
    // INFO is the type of the list and INAM the id of its only entry, whose size of 6 counts the
    // zero at the end of "title".
    texts.write ("INFOINAM", 8);
    texts.writeInt (6);
    texts.write ("title", 6);

    const juce::File cases[] = {
        appendChunk (writeAudioFile (Scratch::file ("a.wav"), { 1000 }, ramp (1000)), "LIST", texts.getMemoryBlock(),
                     false),
        appendChunk (writeAudioFile (Scratch::file ("a.aiff"), { 1000 }, ramp (1000)), "MARK", markers(), true),
    };

    for (const auto& file : cases)
    {
        // The file's own: JUCE's reader would give its metadata.
        const std::unique_ptr<juce::AudioFormatReader> juces (
            AudioFormatManagerEx::getInstance()->createReaderFor (file));
        const auto ours = audiofiles::open (file);

        ASSERT_NE (juces, nullptr) << file.getFileName();
        ASSERT_NE (ours, nullptr) << file.getFileName();
        // Shows that the appended chunk really holds metadata that can be parsed; otherwise the
        // zero expected of ours would prove nothing.
        EXPECT_GT (juces->metadataValues.size(), 0) << file.getFileName();
        EXPECT_EQ (ours->metadataValues.size(), 0) << file.getFileName();

        juce::AudioSampleBuffer expected (2, 1000), read (2, 1000);
        juces->read (&expected, 0, 1000, 0, true, true);
        ours->read (&read, 0, 1000, 0, true, true);

        for (int channel = 0; channel < 2; ++channel)
            EXPECT_TRUE (std::equal (read.getReadPointer (channel), read.getReadPointer (channel) + 1000,
                                     expected.getReadPointer (channel)))
                << file.getFileName();
    }
}

TEST (AudioFileAccess, AFileWithFarMoreChunksThanAnySoundNeedsIsRefused)
{
    // Empty ones after the samples: searched one by one, four million took seconds and more memory than the file.
    const auto withChunks = [] (const char* name, int numChunks)
    {
        const auto file = writeAudioFile (Scratch::file (name), { 1000 }, ramp (1000));
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);

        {
            juce::MemoryOutputStream out (bytes, true);

            // Each chunk is a name and a size of zero, eight bytes, so 100000 of them add only
            // 800000 bytes to the file.
            for (int i = 0; i < numChunks; ++i)
                out.write ("abcd\0\0\0\0", 8);
        }

        const auto outerSize = juce::ByteOrder::swapIfBigEndian ((juce::uint32) bytes.getSize() - 8);
        bytes.copyFrom (&outerSize, 4, 4);
        file.replaceWithData (bytes.getData(), bytes.getSize());
        return file;
    };

    // A thousand chunks must still open, which shows that the refusal below comes from their
    // number and not from their unknown name or their lack of content.
    EXPECT_NE (audiofiles::open (withChunks ("some.wav", 1000)), nullptr);
    EXPECT_EQ (audiofiles::open (withChunks ("many.wav", 100000)), nullptr);
}

TEST (AudioFileAccess, AWavFileWithMoreChannelsThanJuceCanNameIsRefusedBeforeItIsRead)
{
    // An extensible WAV file of 16-bit samples, whose channels have no positions, and one frame of silence. JUCE's
    // reader takes every format chunk that it finds, the last one last.
    const auto withFormats = [] (std::initializer_list<int> channelsOfEachFormat)
    {
        constexpr juce::uint8 pcmFormatGuid[] { 1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71 };
        constexpr int rate = 44100, bytesPerSample = 2, extensionSize = 22, formatSize = 40;
        // The last format decides the frame, as it is the one that JUCE's reader ends up with: for
        // { 2, 1000 } a frame is 1000 * 2 = 2000 bytes.
        const auto frameSize = *std::prev (channelsOfEachFormat.end()) * bytesPerSample;

        juce::MemoryOutputStream out;
        out << "RIFF";
        // Four bytes for WAVE, 48 for each format chunk with its header, then the header and
        // content of the data chunk. For { 128 } that is 4 + 48 + 8 + 256 = 316.
        out.writeInt (4 + (8 + formatSize) * (int) channelsOfEachFormat.size() + 8 + frameSize);
        out << "WAVE";

        for (const auto numChannels : channelsOfEachFormat)
        {
            out << "fmt ";
            out.writeInt (formatSize);
            // The tag of an extensible format, whose actual sample format is given by the GUID at
            // the end.
            out.writeShort ((short) 0xfffe);
            out.writeShort ((short) numChannels);
            out.writeInt (rate);
            out.writeInt (rate * numChannels * bytesPerSample);
            out.writeShort ((short) (numChannels * bytesPerSample));
            out.writeShort (8 * bytesPerSample);
            // The extension is the valid bits, the channel mask and the GUID, 2 + 4 + 16 = 22
            // bytes. With the 18 before it, this field included, that makes the 40 of formatSize.
            out.writeShort (extensionSize);
            out.writeShort (8 * bytesPerSample);
            // An empty channel mask: no channel has a position.
            out.writeInt (0);
            out.write (pcmFormatGuid, sizeof (pcmFormatGuid));
        }

        out << "data";
        out.writeInt (frameSize);
        out.writeRepeatedByte (0, (size_t) frameSize);
        return out.getMemoryBlock();
    };

    const struct
    {
        // In the last case a stereo format comes before the one with 1000 channels, so a check
        // that looked at the first format alone would let the file through.
        std::initializer_list<int> formats;
        bool opens;
    } cases[] { { { 128 }, true }, { { 200 }, false }, { { 1000 }, false }, { { 2, 1000 }, false } };

    for (const auto& [formats, opens] : cases)
    {
        const auto file = Scratch::file ("channels.wav");
        const auto bytes = withFormats (formats);
        file.replaceWithData (bytes.getData(), bytes.getSize());
        const auto name =
            juce::String (*std::prev (formats.end())) + " channels after " + juce::String ((int) formats.size() - 1);

        EXPECT_EQ (audiofiles::open (file) != nullptr, opens) << name;
        // The stream keeps no copy, so bytes has to outlive the opened reader, which is gone at
        // the end of this statement.
        EXPECT_EQ (audiofiles::open (std::make_unique<juce::MemoryInputStream> (bytes, false)) != nullptr, opens)
            << name;
    }
}

TEST (AudioFileAccess, TheMetadataOfAFlacFileIsNotReadBlockByBlock)
{
    // A stream that counts how often it is read.
    struct Counted : juce::MemoryInputStream
    {
        using juce::MemoryInputStream::MemoryInputStream;

        int read (void* destination, int maxBytes) override
        {
            ++reads;
            return juce::MemoryInputStream::read (destination, maxBytes);
        }

        int reads = 0;
    };

    // Empty padding after the stream information, four bytes each: four million took 3.9 s to search.
    constexpr int numBlocks = 100000, streamInfoEnd = 42;
    juce::MemoryBlock flac;
    writeAudioFile (Scratch::file ("a.flac"), { 40000 }, ramp (40000)).loadFileAsData (flac);
    auto* const bytes = static_cast<juce::uint8*> (flac.getData());
    // The top bit of a block header marks the last metadata block. If the stream information had
    // it, the last padding block takes it over; otherwise a later block of the file still has it.
    const auto streamInfoWasLast = (bytes[4] & 0x80) != 0;
    bytes[4] &= 0x7f;

    juce::MemoryOutputStream padded;
    // The first 42 bytes are the 4 of the stream marker, a block header of 4 and the 34 of the
    // stream information. The padding has to follow them, since the stream information comes
    // first.
    padded.write (bytes, streamInfoEnd);

    for (int i = 0; i < numBlocks; ++i)
    {
        // 0x01 is the type of a padding block, and 0x81 the same with the bit of the last block.
        // The three zero bytes that follow are its length, so the block is nothing but its header.
        padded.writeByte ((char) (i == numBlocks - 1 && streamInfoWasLast ? 0x81 : 0x01));
        padded.writeRepeatedByte (0, 3);
    }

    padded.write (bytes + streamInfoEnd, flac.getSize() - streamInfoEnd);

    // The stream needs a copy of its own, because getMemoryBlock() returns a temporary.
    Counted stream (padded.getMemoryBlock(), true);
    const auto frames = flac::scan (stream);

    ASSERT_TRUE (frames.has_value());
    EXPECT_EQ (frames->end, 40000);
    // A read for each block header would already make 100000.
    EXPECT_LT (stream.reads, 1000);
}

} // namespace
} // namespace vrnx::test
