#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace vrnx
{

/** Reads a WAV or AIFF file with every chunk but its format and its samples renamed, so that a reader skips them.

    Their metadata (markers, cues, texts, XML) is never used here, can be far larger than the sound, and is parsed by
    JUCE's readers when a file is opened. Any other stream is passed through as it is. One thread at a time.
*/
class ChunkMaskingStream : public juce::InputStream
{
public:
    explicit ChunkMaskingStream (std::unique_ptr<juce::InputStream> source);

    struct Chunk
    {
        juce::String name;
        juce::int64 contentStart, size;
    };

    /** The first top-level chunk of that name in a WAV or AIFF file. Its name is not masked when it is read. */
    std::optional<Chunk> findChunk (const juce::String& name) const;

    /** Every top-level chunk of that name, in the order of the file. */
    std::vector<Chunk> findChunks (const juce::String& name) const;

    /** False for a WAV or AIFF file with more chunks than any sound needs, which is not searched to its end. */
    bool isWhole() const { return whole; }

    /** The bytes from where the samples begin to the end of the file, for a WAV or AIFF file that has samples. */
    std::optional<juce::int64> getSampleBytes() const { return sampleBytes; }

    juce::int64 getTotalLength() override { return source->getTotalLength(); }
    bool isExhausted() override { return source->isExhausted(); }
    int read (void* destination, int maxBytes) override;
    juce::int64 getPosition() override { return source->getPosition(); }
    bool setPosition (juce::int64 position) override { return source->setPosition (position); }

private:
    struct Form
    {
        bool bigEndian;
        std::initializer_list<const char*> kept;

        /** What lies between the chunk's header and its samples. */
        int sampleDataOffset;
    };

    void scan (const Form&);
    juce::uint32 readSize (const Form&);

    std::unique_ptr<juce::InputStream> source;
    std::vector<Chunk> chunks;
    juce::Array<juce::int64> maskedNames;
    std::optional<juce::int64> sampleBytes;
    bool whole = true;
};

} // namespace vrnx
