#include "instrument/resources/FlacFrames.h"

namespace vrnx::flac
{

namespace
{
constexpr int streamInfoSize = 34;
constexpr int maxHeaderSize = 16;
constexpr int lastBlockFlag = 0x80;
constexpr int maxChannelAssignment = 10;
constexpr int metadataBufferSize = 1 << 16;

// Without a largest frame size in the stream information, at most this much is searched for the last frame.
constexpr juce::int64 searchedWithoutSize = 1 << 24;

struct StreamInfo
{
    int maxBlockSize, maxFrameSize;
};

struct FrameHeader
{
    int blockSize;
    juce::int64 number;
    bool numbersSamples;
};

juce::uint8 crc8 (const juce::uint8* data, int size)
{
    juce::uint8 crc = 0;

    for (int i = 0; i < size; ++i)
    {
        crc ^= data[i];

        for (int bit = 0; bit < 8; ++bit)
            crc = (juce::uint8) ((crc & 0x80) != 0 ? (crc << 1) ^ 0x07 : crc << 1);
    }

    return crc;
}

int readBigEndian (const juce::uint8* data, int numBytes)
{
    int value = 0;

    for (int i = 0; i < numBytes; ++i)
        value = (value << 8) | data[i];

    return value;
}

int blockSizeOf (int code)
{
    if (code == 1)
        return 192;

    if (code >= 2 && code <= 5)
        return 576 << (code - 2);

    return code >= 8 ? 256 << (code - 8) : 0;
}

/** The frame or sample number, coded as UTF-8 is, in up to seven bytes. */
std::optional<juce::int64> readNumber (const juce::uint8* data, int available, int& used)
{
    const auto first = data[0];

    if (available < 1 || first == 0xff)
        return std::nullopt;

    int ones = 0;

    while ((first & (0x80 >> ones)) != 0)
        ++ones;

    const auto extra = ones == 0 ? 0 : ones - 1;

    if (ones == 1 || 1 + extra > available)
        return std::nullopt;

    juce::int64 number = ones == 0 ? first : first & ((1 << (7 - ones)) - 1);

    for (int i = 1; i <= extra; ++i)
    {
        if ((data[i] & 0xc0) != 0x80)
            return std::nullopt;

        number = (number << 6) | (data[i] & 0x3f);
    }

    used = 1 + extra;
    return number;
}

/** A frame header whose checksum holds, at the start of the bytes. */
std::optional<FrameHeader> parseHeader (const juce::uint8* data, int available)
{
    if (available < 6 || data[0] != 0xff || (data[1] & 0xfe) != 0xf8 || (data[3] & 0x01) != 0)
        return std::nullopt;

    const auto sizeCode = data[2] >> 4, rateCode = data[2] & 0x0f, assignment = data[3] >> 4;

    if (sizeCode == 0 || rateCode == 15 || assignment > maxChannelAssignment || ((data[3] >> 1) & 0x07) == 3)
        return std::nullopt;

    int position = 4, used = 0;
    const auto number = readNumber (data + position, available - position, used);

    if (! number.has_value())
        return std::nullopt;

    position += used;
    auto blockSize = blockSizeOf (sizeCode);
    const auto sizeBytes = sizeCode == 6 ? 1 : (sizeCode == 7 ? 2 : 0);
    const auto rateBytes = rateCode == 12 ? 1 : (rateCode == 13 || rateCode == 14 ? 2 : 0);

    if (position + sizeBytes + rateBytes >= available)
        return std::nullopt;

    if (sizeBytes > 0)
        blockSize = readBigEndian (data + position, sizeBytes) + 1;

    position += sizeBytes + rateBytes;

    if (crc8 (data, position) != data[position])
        return std::nullopt;

    return FrameHeader { blockSize, *number, (data[1] & 0x01) != 0 };
}

std::optional<StreamInfo> readStreamInfo (juce::InputStream& stream, juce::int64& firstFrame)
{
    juce::uint8 info[streamInfoSize];

    for (bool isFirst = true;; isFirst = false)
    {
        juce::uint8 header[4];

        if (stream.read (header, 4) != 4)
            return std::nullopt;

        const auto type = header[0] & ~lastBlockFlag, size = readBigEndian (header + 1, 3);

        if (isFirst && (type != 0 || size < streamInfoSize || stream.read (info, streamInfoSize) != streamInfoSize))
            return std::nullopt;

        if (! stream.setPosition (stream.getPosition() + size - (isFirst ? streamInfoSize : 0)))
            return std::nullopt;

        if ((header[0] & lastBlockFlag) != 0)
            break;
    }

    firstFrame = stream.getPosition();
    return StreamInfo { readBigEndian (info + 2, 2), readBigEndian (info + 7, 3) };
}

/** Whether the second frame can follow the first: a header found in the middle of a frame hardly ever can. */
bool follows (const FrameHeader& earlier, const FrameHeader& later)
{
    return earlier.numbersSamples == later.numbersSamples
           && later.number == earlier.number + (earlier.numbersSamples ? earlier.blockSize : 1);
}

/** Searches backwards from the end for the last frame that a frame before it, or the start, vouches for. */
std::optional<FrameHeader> findLastHeader (juce::InputStream& stream, juce::int64 firstFrame, juce::int64 searchStart)
{
    constexpr int blockSize = 65536;
    juce::HeapBlock<juce::uint8> block (blockSize + maxHeaderSize);
    std::optional<FrameHeader> later;

    for (auto end = stream.getTotalLength(); end > searchStart;)
    {
        const auto start = std::max (searchStart, end - blockSize);
        stream.setPosition (start);
        const auto count = stream.read (block, (int) (std::min (end + maxHeaderSize, stream.getTotalLength()) - start));

        for (auto i = (int) (end - start); --i >= 0;)
        {
            if (block[i] != 0xff)
                continue;

            if (const auto header = parseHeader (block + i, count - i))
            {
                if (later.has_value() && follows (*header, *later))
                    return later;

                if (start + i == firstFrame)
                    return later.has_value() ? std::nullopt : header;

                later = header;
            }
        }

        end = start;
    }

    return std::nullopt;
}
} // namespace

std::optional<Frames> scan (juce::InputStream& stream)
{
    const auto start = stream.getPosition();
    char magic[4] {};

    if (stream.read (magic, 4) != 4 || std::memcmp (magic, "fLaC", 4) != 0)
    {
        stream.setPosition (start);
        return std::nullopt;
    }

    juce::int64 firstFrame = 0;

    // A file may have millions of metadata blocks of four bytes, which are read one by one.
    juce::BufferedInputStream metadata (stream, metadataBufferSize);
    const auto info = readStreamInfo (metadata, firstFrame);
    Frames frames;

    if (info.has_value())
    {
        // The last frame and the one before it. The largest frame size is only a claim: where no frame is found
        // within it, the search goes as far as it would without one.
        const auto searchFrom = [&] (juce::int64 searched)
        { return std::max (firstFrame, stream.getTotalLength() - searched); };

        const auto searchStart = searchFrom (searchedWithoutSize);
        auto last = std::optional<FrameHeader>();

        if (info->maxFrameSize > 0)
            last = findLastHeader (stream, firstFrame, searchFrom (2 * (info->maxFrameSize + maxHeaderSize)));

        if (! last.has_value())
            last = findLastHeader (stream, firstFrame, searchStart);

        if (last.has_value())
            frames.end = (last->numbersSamples ? last->number : last->number * info->maxBlockSize) + last->blockSize;
        else if (searchStart == firstFrame)
            frames.end = 0;
    }

    stream.setPosition (start);
    return frames;
}

} // namespace vrnx::flac
