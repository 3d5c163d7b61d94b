#include "support/AudioFiles.h"

#include <stdexcept>

namespace vrnx::test
{

namespace
{
constexpr int blockSize = 8192;

std::unique_ptr<juce::AudioFormatWriter> createWriter (const juce::File& file, const AudioFileShape& shape)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    auto* format = formats.findFormatForFileExtension (file.getFileExtension());

    if (format == nullptr || file.getParentDirectory().createDirectory().failed() || ! deleteAudioFile (file))
        return nullptr;

    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return nullptr;

    const auto bits = shape.bitsPerSample != 0 ? shape.bitsPerSample : format->getPossibleBitDepths().getLast();
    const auto quality = format->getQualityOptions().size() / 2;

    std::unique_ptr<juce::AudioFormatWriter> writer (
        format->createWriterFor (stream.get(), shape.sampleRate, (unsigned int) shape.numChannels, bits, {}, quality));

    if (writer != nullptr)
        stream.release();

    return writer;
}
} // namespace

bool deleteAudioFile (const juce::File& file)
{
    constexpr int patienceMs = 20000;

    for (int waitedMs = 0; waitedMs < patienceMs; ++waitedMs)
    {
        if (file.deleteFile() && ! file.exists())
            return true;

        juce::Thread::sleep (1);
    }

    return false;
}

juce::File writeAudioFile (const juce::File& file, const AudioFileShape& shape, const Signal& signal)
{
    const auto writer = createWriter (file, shape);

    if (writer == nullptr)
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());

    juce::AudioBuffer<float> block (shape.numChannels, blockSize);

    for (int start = 0; start < shape.numSamples; start += blockSize)
    {
        const auto count = std::min (blockSize, shape.numSamples - start);

        for (int channel = 0; channel < shape.numChannels; ++channel)
            std::generate_n (block.getWritePointer (channel), count,
                             [&, position = start]() mutable { return signal (channel, position++); });

        writer->writeFromAudioSampleBuffer (block, 0, count);
    }

    return file;
}

juce::AudioBuffer<float> readAudioFile (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file.createInputStream()));

    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> samples ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&samples, 0, samples.getNumSamples(), 0, true, true);
    return samples;
}

Signal ramp (int numSamples)
{
    return [numSamples] (int channel, int position)
    { return (float) ((channel % 2 == 0 ? 1.0 : -1.0) * position / numSamples); };
}

Signal constant (float value)
{
    return [value] (int, int) { return value; };
}

Signal sine (double frequency, double sampleRate, float level)
{
    const auto step = juce::MathConstants<double>::twoPi * frequency / sampleRate;
    return [step, level] (int, int position) { return level * (float) std::sin (step * position); };
}

} // namespace vrnx::test
