/*
 * Plays sample files through hosted instances and judges the rendered audio. Most tests write a
 * file of test tones, load an instance with it, sweep over it and look at the returned buffer.
 * expectTone measures pitch and level, while findFirstDifference compares two renderings sample by
 * sample. Tests of saved settings edit a state as a StateDocument between getState and setState,
 * then check both the sound and the state read back.
 */
#include "host/Gestures.h"
#include "host/StateDocument.h"
#include "hosted/HostedTest.h"
#include "support/Scratch.h"

namespace vrnx::test
{
namespace
{

VRNX_TEST_BOTH_INTERFACES (Playing);

/** The first position at which the two differ in any channel, or -1. */
int findFirstDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    // Positions are the outer loop, so the earliest difference in any channel wins. The comparison
    // is exact, and b needs at least the channels and samples of a.
    for (int i = 0; i < a.getNumSamples(); ++i)
        for (int channel = 0; channel < a.getNumChannels(); ++channel)
            if (a.getSample (channel, i) != b.getSample (channel, i))
                return i;

    return -1;
}

/** Looks at the last third of a sweep, by when the playhead has come up to the hand's speed. */
void expectTone (const juce::AudioBuffer<float>& audio, int channel, double frequency, double sampleRate)
{
    // The window starts at two thirds or later, so reading the sample before it stays inside the
    // buffer.
    const auto length = audio.getNumSamples() / 3;
    const auto start = audio.getNumSamples() - length;
    auto numCrossings = 0;

    for (auto i = start; i < start + length; ++i)
        if ((audio.getSample (channel, i - 1) < 0.0f) != (audio.getSample (channel, i) < 0.0f))
            ++numCrossings;

    // A sine changes sign twice per period, hence the half: 500 crossings in 24000 samples at
    // 48000 Hz give 0.5 * 500 * 48000 / 24000 = 500 Hz.
    EXPECT_NEAR (0.5 * numCrossings * sampleRate / length, frequency, 10.0) << "channel " << channel;
    // A sine of amplitude 0.5 has an RMS level of 0.5 / sqrt (2), about 0.354.
    EXPECT_NEAR (audio.getRMSLevel (channel, start, length), 0.5 / std::sqrt (2.0), 0.02) << "channel " << channel;
}

TEST_P (Playing, AFileOfEachFormatSoundsAnOctaveDownAtHalfSpeed)
{
    // The name holds a space and characters beyond ASCII, so the path has to survive as Unicode up
    // to each format's reader. Escapes keep it independent of the compiler's source encoding.
    const auto name = juce::String::fromUTF8 ("t\xc3\xb6ne \xe9\x9f\xb3");
    std::vector<juce::File> samples;

    for (const auto* extension : { ".wav", ".aiff", ".flac", ".ogg" })
        samples.push_back (writeTones (name + extension));

#if JUCE_WINDOWS
    // This format is copied from a ready-made file instead of being written here.
    samples.push_back (Scratch::file (name + ".wma"));
    ASSERT_TRUE (juce::File::getCurrentWorkingDirectory().getChildFile (VRNX_WMA_FILE).copyFileTo (samples.back()));
#endif

    for (const auto& sample : samples)
    {
        SCOPED_TRACE (sample.getFileExtension());
        const auto audio = sweep (*loadWithSample (sample));

        // The channels carry different tones, so swapped or mixed channels fail as well as a wrong
        // speed.
        expectTone (audio, 0, 500.0, sampleRate);
        expectTone (audio, 1, 800.0, sampleRate);
    }
}

TEST_P (Playing, InOneChannelTheLeftIsHeard)
{
    const auto plugin = loadWithSample (writeTones());
    const auto mono = juce::AudioChannelSet::mono();

    // The bus layout may change only while the instance is released, so it is prepared again
    // afterwards.
    plugin->getInstance().releaseResources();
    ASSERT_TRUE (plugin->getInstance().setBusesLayout ({ { mono }, { mono } }));
    plugin->prepare (sampleRate, blockSize);

    const auto audio = sweep (*plugin);
    ASSERT_EQ (audio.getNumChannels(), 1);
    expectTone (audio, 0, 500.0, sampleRate);
}

TEST_P (Playing, AFreshInstanceIsSilentWhateverComesIn)
{
    const auto plugin = load();
    plugin->prepare (sampleRate, blockSize);

    // The buffer is both input and output. It starts at a constant 0.5, so input that is passed
    // through would show in the peak.
    juce::AudioBuffer<float> audio (2, 1000);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel), 0.5f, audio.getNumSamples());

    plugin->render (host::createGesture ({ 0.0, 1.0 }, audio.getNumSamples(), blockSize), audio);
    EXPECT_EQ (getPeak (audio), 0.0f);
}

TEST_P (Playing, TheControllerActsOnItsOwnSample)
{
    // JUCE's VST 3 host cannot place an event inside a block.
    const auto position = 5 * blockSize + (GetParam() == Interface::vst2 ? 13 : 0);
    // Both runs below share this file, so the events are all that differs between them.
    const auto sample = writeTones();

    // Each call loads a new instance, so no playhead position or filter content carries over from
    // the other run.
    const auto play = [&] (const juce::MidiBuffer& events)
    {
        const auto plugin = loadWithSample (sample);

        // Without smoothing the playhead jumps.
        host::StateDocument state (plugin->getState());
        state.getScratcher().setAttribute ("speed", 0.0);
        plugin->setState (state.toBlock());
        return plugin->render (events, 10 * blockSize);
    };

    juce::MidiBuffer events;
    events.addEvent (host::scratchEvent (40), position);
    // An earlier difference would mean that the event acted before its time, a later one that it
    // was delayed, for instance to the next block.
    EXPECT_EQ (findFirstDifference (play (events), play ({})), position);
}

TEST_P (Playing, AStateCarriesTheSoundToAnInstanceOfEitherInterface)
{
    const auto sample = writeTones();
    auto first = loadWithSample (sample);

    // The edits move away from what a newly loaded instance has, so that a setting lost on the way
    // can be noticed.
    host::StateDocument edited (first->getState());
    edited.getRoot().setAttribute ("guiw", 640);
    edited.getScratcher().setAttribute ("startpos", 0.3141);
    edited.getScratcher().setAttribute ("speed", 0.99);
    edited.getScratcher().getChildByName ("timeparameter")->setAttribute ("value", 0.25);
    first->setState (edited.toBlock());

    // Saved before the sweep, so the state is the one from which the expected sound starts.
    const auto saved = first->getState();
    const auto expected = sweep (*first);
    first.reset();
    // Without the edits the sound must differ, or the equality below would prove nothing. A result
    // of -1 would mean no difference.
    ASSERT_GE (findFirstDifference (expected, sweep (*loadWithSample (sample))), 0);

    // The state goes into both interfaces, so it crosses over as well as returning to the one it
    // came from.
    for (const auto through : { Interface::vst2, Interface::vst3 })
    {
        // This host prepares first and restores afterwards.
        const auto second = load (through);
        second->prepare (sampleRate, blockSize);
        second->setState (saved);
        EXPECT_EQ (findFirstDifference (sweep (*second), expected), -1);

        // The path, the width and the id cannot be heard, so they are read back from the state.
        const host::StateDocument restored (second->getState());
        EXPECT_EQ (restored.getSamplePath(), sample.getFullPathName());
        EXPECT_EQ (restored.getRoot().getIntAttribute ("guiw"), 640);
        EXPECT_EQ (restored.getRoot().getStringAttribute ("instanceid"),
                   edited.getRoot().getStringAttribute ("instanceid"));
    }
}

// The instance has played just before, so the filters hold what they would ring out.
TEST_P (Playing, AStateWhoseSampleIsMissingSilencesTheInstanceAtOnceAndKeepsThePath)
{
    const auto missing = writeTones ("moved.wav");

    // The second case names no file at all.
    for (const auto& named : { missing, juce::File() })
    {
        SCOPED_TRACE (named.getFullPathName());
        const auto plugin = loadWithSample (writeTones());
        // The state is built while the file still exists, and is restored only after its deletion.
        const auto state = withSample (*plugin, named);
        missing.deleteFile();
        ASSERT_GT (getPeak (sweep (*plugin)), 0.4f);

        plugin->setState (state);
        // One block without events is checked by itself first, so silence must begin with the very
        // first block and not only once a sweep starts.
        EXPECT_EQ (getPeak (plugin->render ({}, blockSize)), 0.0f);
        EXPECT_EQ (getPeak (sweep (*plugin)), 0.0f);
        EXPECT_EQ (host::StateDocument (plugin->getState()).getSamplePath(), named.getFullPathName());
    }
}

TEST_P (Playing, AnInstancePlaysOnWhenAnotherWithTheSameFileIsDeleted)
{
    const auto sample = writeTones();
    auto first = loadWithSample (sample);
    const auto second = loadWithSample (sample);
    // The first instance goes while the second still depends on the same file.
    first.reset();

    // Preparing reads the window from the shared file again.
    second->prepare (sampleRate, 2 * blockSize);
    expectTone (sweep (*second), 0, 500.0, sampleRate);
}

} // namespace
} // namespace vrnx::test
