/*
 * Runs the built library inside Ardour and compares what Ardour exports with a render from the
 * test's own host. The constructor copies the library into a scratch home; Ardour's scanner and
 * two Lua scripts are then started through run(), which also checks how they ended. The order
 * matters: createSession() has the session made, storeState() rewrites the chunk saved in it, and
 * exportSession() renders that session to a WAV file and reads it back.
 */
#include "host/Gestures.h"
#include "hosted/HostedTest.h"
#include "support/AudioFiles.h"
#include "support/Scratch.h"

namespace vrnx::test
{
namespace
{

/** Puts the library where Ardour looks for it, and drives Ardour's own programs. */
class InArdour : public HostedTest
{
protected:
    InArdour()
    {
        installed.getParentDirectory().createDirectory();
        // The VST 3 plug-in is a bundle, so a whole directory is copied; the VST 2 one is a single
        // file, whose parent folder has to exist first.
        EXPECT_TRUE (isVst3 ? getLibrary().copyDirectoryTo (installed) : getLibrary().copyFileTo (installed));

        // The scanners pass over a plug-in that was written in the current second.
        const auto earlier = juce::Time::getCurrentTime() - juce::RelativeTime::minutes (1);

        // The search starts at the parent, so that it takes in the bundle's own folder as well as
        // what lies inside it.
        for (const auto& file :
             installed.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, true))
            file.setLastModificationTime (earlier);
    }

    juce::String scan()
    {
        return run ({ ardourFolder + (isVst3 ? "/ardour-vst3-scanner" : "/ardour-vst-scanner"), "-f",
                      installed.getFullPathName() });
    }

    // Each event becomes a Lua table entry: one at sample 333 with value 64 adds "{ sample = 333,
    // value = 64 }, ". The entries replace the marker in the template, and the filled-in copy is
    // in place before create.lua runs.
    void createSession (const juce::MidiBuffer& gesture)
    {
        juce::String events;

        for (const auto event : gesture)
            events << "{ sample = " << event.samplePosition << ", value = " << event.getMessage().getControllerValue()
                   << " }, ";

        const auto hand = Scratch::file ("home/.config/ardour7/scripts/hand.lua");
        hand.create();
        hand.replaceWithText (scripts.getChildFile ("hand.lua").loadFileAsString().replace ("--[[gesture]]", events));

        runScript ("create.lua", juce::String (sampleRate), isVst3 ? "VST3" : "LXVST");
    }

    /** Into the saved session, since Ardour's scripts cannot give a plug-in a state. */
    void storeState (const juce::MemoryBlock& state)
    {
        const auto file = session.getChildFile ("scratch.ardour");
        const auto text = file.loadFileAsString();
        const auto saved = text.fromFirstOccurrenceOf ("<chunk", false, false)
                               .fromFirstOccurrenceOf (">", false, false)
                               .upToFirstOccurrenceOf ("</chunk>", false, false);
        // With no saved chunk there is nothing to replace, and the session file stays as it was.
        ASSERT_TRUE (saved.isNotEmpty());

        const auto chunk = isVst3 ? wrapAsVst3Preset (state, saved) : state;
        // This replaces every occurrence of the saved text, not just the one found above.
        file.replaceWithText (text.replace (saved, juce::Base64::toBase64 (chunk.getData(), chunk.getSize())));
    }

    juce::AudioBuffer<float> exportSession (int numSamples)
    {
        const auto folder = Scratch::file ("exported");
        folder.createDirectory();
        runScript ("export.lua", juce::String (numSamples), folder.getFullPathName());
        return readAudioFile (folder.getChildFile ("scratch.wav"));
    }

private:
    /** A header that names the class, taken from the saved preset; the state; and a list that points at it. */
    static juce::MemoryBlock wrapAsVst3Preset (const juce::MemoryBlock& state, const juce::String& savedAsBase64)
    {
        // The 40 bytes kept from the saved preset and the 8-byte offset of the list make up the 48
        // of the header. A state of 1000 bytes thus lies at 48 and the list at 1048, with one
        // entry that gives 48 and 1000.
        constexpr size_t identitySize = 40;
        constexpr juce::int64 headerSize = 48;

        juce::MemoryOutputStream saved, preset;
        juce::Base64::convertFromBase64 (saved, savedAsBase64);

        preset.write (saved.getData(), std::min (identitySize, saved.getDataSize()));
        preset.writeInt64 (headerSize + (juce::int64) state.getSize());
        preset << state << "List";
        preset.writeInt (1);
        preset << "Comp";
        preset.writeInt64 (headerSize);
        preset.writeInt64 ((juce::int64) state.getSize());
        return preset.getMemoryBlock();
    }

    void runScript (const juce::String& name, const juce::String& first, const juce::String& second)
    {
        run (
            { "ardour7-lua", scripts.getChildFile (name).getFullPathName(), session.getFullPathName(), first, second });
    }

    juce::String run (const juce::StringArray& command)
    {
        // With the two XDG variables unset, programs fall back on .config and .cache in the home
        // folder, which is where createSession() puts hand.lua. A program that hangs is ended
        // after 120 seconds, and the exit code checked below is then not 0.
        juce::StringArray line { "env",
                                 "-u",
                                 "XDG_CONFIG_HOME",
                                 "-u",
                                 "XDG_CACHE_HOME",
                                 "LD_LIBRARY_PATH=" + ardourFolder,
                                 "LXVST_PATH=" + Scratch::file ("home/.vst").getFullPathName(),
                                 "timeout",
                                 "120" };
        line.addArray (command);

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (line));

        // The output is read before the wait, since a child that fills the pipe would otherwise
        // block and never finish.
        const auto output = process.readAllProcessOutput();
        process.waitForProcessToFinish (-1);
        EXPECT_EQ (process.getExitCode(), 0u) << command.joinIntoString (" ") << "\n" << output;
        return output;
    }

    const juce::String ardourFolder = "/usr/lib/ardour7";
    // Has to stay above installed, whose initialiser reads it.
    const bool isVst3 = GetParam() == Interface::vst3;
    const juce::File installed = Scratch::file (isVst3 ? "home/.vst3/Quenza.vst3" : "home/.vst/Quenza.so");
    const juce::File session = Scratch::file ("session");
    const juce::File scripts { VRNX_SCRIPTS };
};

INSTANTIATE_TEST_SUITE_P (Hosted,
                          InArdour,
                          testing::Values (Interface::vst2, Interface::vst3),
                          testing::PrintToStringParamName());

TEST_P (InArdour, TheLibraryIsAcceptedAndRendersWhatOurOwnHostRenders)
{
    // Events anywhere in a block, which of JUCE's two hosts only that for VST 2 delivers on time.
    constexpr int numSamples = 30000;
    const auto gesture = host::createGesture ({ 0.2, 1.0, 0.1, 0.7 }, numSamples / 3, 333);

    // VST 2 for both parameters, so both of Ardour's renders are held against the same reference,
    // and both sessions get its state.
    const auto reference = loadWithSample (writeTones(), Interface::vst2);

    // In Ardour, too, the instrument has been running before the export begins.
    reference->render ({}, (int) sampleRate);
    const auto expected = reference->render (gesture, numSamples);
    // Were the reference silent, a silent export would pass the comparison below.
    ASSERT_GT (getPeak (expected), 0.3f);

    const auto report = scan();
    EXPECT_TRUE (report.matchesWildcard ("*Found Plugin*Quenza*", false)) << report;

    createSession (gesture);
    storeState (reference->getState());

    auto difference = exportSession (numSamples);
    // The subtraction below reads and writes numSamples samples in channels 0 and 1, so a shorter
    // or narrower export has to stop the test here.
    ASSERT_EQ (difference.getNumChannels(), 2);
    ASSERT_EQ (difference.getNumSamples(), numSamples);

    for (const auto channel : { 0, 1 })
        difference.addFrom (channel, 0, expected, channel, 0, numSamples, -1.0f);

    // What is left is Ardour's dither.
    EXPECT_LT (getPeak (difference), 2.0e-4f);
}

} // namespace
} // namespace vrnx::test
