#include "instrument/resources/ChunkMaskingStream.h"

namespace vrnx
{

namespace
{
constexpr int nameSize = 4;
constexpr int chunkHeaderSize = 8;

// Files have a few dozen chunks at most. Searched one by one, millions of empty ones took seconds, and far more memory
// than the file.
constexpr size_t maxChunks = 4096;

// A name that every reader skips.
constexpr char maskName[nameSize + 1] = "JUNK";

/** Empty for one that is not printable, which is no chunk that we know. */
juce::String readName (juce::InputStream& stream)
{
    char name[nameSize] {};

    if (stream.read (name, nameSize) != nameSize
        || ! std::all_of (name, name + nameSize, [] (char c) { return c >= ' ' && c <= '~'; }))
        return {};

    return juce::String (name, nameSize);
}
} // namespace

ChunkMaskingStream::ChunkMaskingStream (std::unique_ptr<juce::InputStream> stream) : source (std::move (stream))
{
    static const Form wav { false, { "fmt ", "data", "ds64" }, 0 };
    static const Form aiff { true, { "COMM", "SSND" }, 8 };

    const auto start = source->getPosition();
    const auto form = readName (*source);
    source->skipNextBytes (nameSize);
    const auto kind = readName (*source);

    if ((form == "RIFF" || form == "RF64") && kind == "WAVE")
        scan (wav);
    else if (form == "FORM" && (kind == "AIFF" || kind == "AIFC"))
        scan (aiff);

    source->setPosition (start);
}

juce::uint32 ChunkMaskingStream::readSize (const Form& form)
{
    const auto size = (juce::uint32) source->readInt();
    return form.bigEndian ? juce::ByteOrder::swap (size) : size;
}

void ChunkMaskingStream::scan (const Form& form)
{
    const auto end = source->getTotalLength();
    const auto sampleName = *std::next (form.kept.begin());

    for (auto position = source->getPosition(); position + chunkHeaderSize <= end;)
    {
        if (chunks.size() == maxChunks)
        {
            whole = false;
            return;
        }

        source->setPosition (position);
        const auto name = readName (*source);
        const auto size = (juce::int64) readSize (form);

        chunks.push_back ({ name, position + chunkHeaderSize, size });

        if (std::find_if (form.kept.begin(), form.kept.end(), [&] (const char* kept) { return name == kept; })
            == form.kept.end())
            maskedNames.add (position);
        else if (name == sampleName && ! sampleBytes.has_value())
            sampleBytes = std::max ((juce::int64) 0, end - (position + chunkHeaderSize + form.sampleDataOffset));

        // Chunks are padded to an even size. One that claims more than is left ends the file.
        position += chunkHeaderSize + size + (size & 1);
    }
}

std::optional<ChunkMaskingStream::Chunk> ChunkMaskingStream::findChunk (const juce::String& name) const
{
    for (const auto& chunk : chunks)
        if (chunk.name == name)
            return chunk;

    return std::nullopt;
}

std::vector<ChunkMaskingStream::Chunk> ChunkMaskingStream::findChunks (const juce::String& name) const
{
    std::vector<Chunk> found;

    for (const auto& chunk : chunks)
        if (chunk.name == name)
            found.push_back (chunk);

    return found;
}

int ChunkMaskingStream::read (void* destination, int maxBytes)
{
    const auto start = source->getPosition();
    const auto count = source->read (destination, maxBytes);

    // The names were found in the order of the file.
    for (auto name = std::lower_bound (maskedNames.begin(), maskedNames.end(), start - nameSize + 1);
         name != maskedNames.end() && *name < start + count; ++name)
        for (int i = 0; i < nameSize; ++i)
            if (juce::isPositiveAndBelow (*name + i - start, (juce::int64) count))
                static_cast<char*> (destination)[*name + i - start] = maskName[i];

    return count;
}

} // namespace vrnx
