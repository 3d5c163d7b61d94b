// Opens a sample as the product opens one, by what it holds, and decodes its first block: WAV, AIFF, FLAC and Ogg.
#include "frame/AudioFormatManagerEx.h"
#include "FuzzedProcess.h"
#include "instrument/resources/AudioFileAccess.h"

namespace
{
constexpr juce::int64 firstBlockSize = 4096;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    vrnx::AudioFormatManagerEx::getInstance();
    vrnx::fuzz::atExit ([] { juce::DeletedAtShutdown::deleteAll(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto reader = vrnx::audiofiles::open (std::make_unique<juce::MemoryInputStream> (data, size, false));

    if (reader != nullptr)
    {
        const auto length = std::min (reader->lengthInSamples, firstBlockSize);
        juce::AudioBuffer<float> block ((int) reader->numChannels, (int) length);
        reader->read (&block, 0, (int) length, 0, true, true);
    }

    return 0;
}
