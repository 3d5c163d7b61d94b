/*
 * A command-line tool that plays a scratch performance through the instrument and writes it to a
 * WAV file. The sample is opened first, since its loudest place becomes the marker and its rate
 * becomes the rendering rate. The plug-in then gets the sample by way of its state, renders a
 * fixed gesture and, if asked, shows its editor once the file is written. Failures on the way are
 * thrown as std::runtime_error and end in main as a message and exit code 1.
 */
#include "host/DropRelay.h"
#include "host/EditorWindow.h"
#include "host/Gestures.h"
#include "host/StateDocument.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>
#include <stdexcept>

namespace vrnx::host
{
namespace
{

constexpr auto usage = "Usage: quenza-host [--editor] LIBRARY OUTPUT [SAMPLE]\n"
                       "Scratches an audio file, or a generated one, into the WAV file OUTPUT.\n"
                       "LIBRARY is the VST 2 library or the \".vst3\". --editor opens the editor afterwards.";

// This is also the spacing of the controller events, about 1.5 ms at 44100 Hz.
constexpr int blockSize = 64;
constexpr int bitsPerSample = 24;
constexpr double secondsPerStroke = 0.14;

[[noreturn]] void fail (const juce::String& message)
{
    throw std::runtime_error (message.toStdString());
}

// An absolute path comes back unchanged; a relative one counts from the working directory.
juce::File toFile (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

// Kept apart from writeWav because the writer completes the header and closes the file when it is
// destroyed on return. That must happen before the temporary file is moved over the target.
bool writeWavData (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    auto stream = file.createOutputStream();
    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), bitsPerSample, {}, 0));

    if (stream == nullptr || writer == nullptr)
        return false;

    stream.release(); // A writer that was made owns its stream.
    return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

void writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // An existing target stays as it was until the new file is complete. The temporary one is
    // deleted if writing fails.
    const juce::TemporaryFile temporary (file);

    if (! writeWavData (temporary.getFile(), audio, sampleRate) || ! temporary.overwriteTargetFileWithTemporary())
        fail ("Cannot write " + file.getFullPathName().quoted() + ".");
}

/** Four plucked notes, bright enough to scratch well. */
juce::File generateSample (const juce::File& file)
{
    constexpr double sampleRate = 44100.0;
    constexpr int samplesPerNote = 22050;
    constexpr std::array pitches { 220.0, 330.0, 262.0, 392.0 };

    juce::AudioBuffer<float> audio (1, samplesPerNote * (int) pitches.size());

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        // Time starts again at each note, and with it the phase and the decay.
        const auto seconds = (i % samplesPerNote) / sampleRate;
        const auto phase = juce::MathConstants<double>::twoPi * pitches[(size_t) (i / samplesPerNote)] * seconds;
        const auto level = 0.7 * std::exp (-7.0 * seconds);

        // The sine modulates its own phase by 5 times the level, so a note is bright at first and
        // grows duller as it fades: the depth falls from 3.5 to about 0.1 over its half second.
        audio.setSample (0, i, (float) (level * std::sin (phase + 5.0 * level * std::sin (phase))));
    }

    writeWav (file, audio, sampleRate);
    return file;
}

std::unique_ptr<juce::AudioFormatReader> openSample (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    // An empty file is refused here because findLoudestPosition divides by the length.
    if (reader == nullptr || reader->lengthInSamples <= 0 || reader->sampleRate <= 0.0)
        fail ("Cannot read " + file.getFullPathName().quoted() + ": "
              + (file.existsAsFile() ? "it holds no WAV, AIFF, FLAC or Ogg audio." : "there is no such file."));

    return reader;
}

/** From 0 to 1. The marker goes there, since any fixed place may be a pause. */
double findLoudestPosition (juce::AudioFormatReader& reader)
{
    // At 44100 Hz a slice has 6174 samples. The lower limit of 1 keeps the loop below moving at
    // very low rates.
    const auto sliceLength = std::max<juce::int64> (1, (juce::int64) (reader.sampleRate * secondsPerStroke));
    juce::int64 loudestStart = 0;
    auto loudestLevel = 0.0f;

    for (juce::int64 start = 0; start < reader.lengthInSamples; start += sliceLength)
    {
        juce::Range<float> levels;
        reader.readMaxLevels (start, std::min (sliceLength, reader.lengthInSamples - start), &levels, 1);

        // Compares the distance between lowest and highest sample in the first channel. The
        // earliest of equal slices wins, and a silent file keeps its first slice.
        if (levels.getLength() > loudestLevel)
        {
            loudestLevel = levels.getLength();
            loudestStart = start;
        }
    }

    const auto loudestEnd = std::min (loudestStart + sliceLength, reader.lengthInSamples);
    // The middle of the slice, as a share of the file: for the first slice of 88200 samples, 3087
    // / 88200 = 0.035.
    return 0.5 * (double) (loudestStart + loudestEnd) / (double) reader.lengthInSamples;
}

std::unique_ptr<HostedPlugin> loadInstrument (const juce::File& library, const juce::File& sample, double marker)
{
    juce::String error;
    auto plugin = HostedPlugin::load (library, error);

    if (plugin == nullptr)
        fail ("Cannot load " + library.getFullPathName().quoted() + ": " + error + ".");

    // Starts from the plug-in's own state, so all settings but the sample and its marker stay as
    // they were. Another plug-in's state makes this throw.
    StateDocument state (plugin->getState());
    state.setSample (sample, marker);
    plugin->setState (state.toBlock());
    return plugin;
}

juce::AudioBuffer<float> scratch (HostedPlugin& plugin, double sampleRate)
{
    // Equal neighbours hold the hand still for a stroke.
    const std::vector<double> positions { 0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.5, 0.1, 0.6, 0.2, 1.0, 1.0, 0.6, 0.3,
                                          0.0, 1.0, 0.4, 0.9, 0.0, 0.3, 0.6, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0 };
    const auto samplesPerStroke = std::max (1, juce::roundToInt (sampleRate * secondsPerStroke));

    plugin.prepare (sampleRate, blockSize);
    // The 27 positions make 26 strokes, and the audio lasts one stroke longer, so the sound can
    // ring on after the last event.
    return plugin.render (createGesture (positions, samplesPerStroke, blockSize),
                          samplesPerStroke * (int) positions.size());
}

void showEditor (HostedPlugin& plugin)
{
    EditorWindow window (plugin);

#if JUCE_LINUX
    // Declared after the window, so that it is destroyed before it.
    const DropRelay drops (window);
#endif

    window.runUntilClosed();
}

void run (juce::StringArray arguments)
{
    const auto opensEditor = arguments.contains ("--editor");
    // Taken out before counting, so the option may stand anywhere among the arguments.
    arguments.removeString ("--editor");

    if (arguments.size() < 2 || arguments.size() > 3)
        fail (usage);

    const auto output = toFile (arguments[1]);
    const auto sample =
        arguments.size() > 2 ? toFile (arguments[2]) : generateSample (output.getSiblingFile ("generated-sample.wav"));
    const auto reader = openSample (sample);
    const auto plugin = loadInstrument (toFile (arguments[0]), sample, findLoudestPosition (*reader));

    // The instrument does not resample, so it is run at the file's own rate.
    writeWav (output, scratch (*plugin, reader->sampleRate), reader->sampleRate);
    std::cout << output.getFullPathName() << std::endl;

    if (opensEditor)
        showEditor (*plugin);
}

} // namespace
} // namespace vrnx::host

int main (int argc, char** argv)
{
    // JUCE must be running before the plug-in is loaded and until it is gone, so this outlives
    // everything that run creates.
    const juce::ScopedJuceInitialiser_GUI library;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    try
    {
        vrnx::host::run (arguments);
        return 0;
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << error.what() << std::endl;
        return 1;
    }
}
