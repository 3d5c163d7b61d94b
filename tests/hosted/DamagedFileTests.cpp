#include "host/EditorWindow.h"
#include "host/StateDocument.h"
#include "hosted/HostedTest.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Scratch.h"

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace vrnx::test
{
namespace
{

VRNX_TEST_BOTH_INTERFACES (DamagedFiles);

/** Two frames for each block of 256 samples in one second. */
constexpr int numPeakFrames = 346;

juce::MemoryBlock readBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE (file.loadFileAsData (bytes)) << file.getFullPathName();
    return bytes;
}

juce::File writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    EXPECT_TRUE (file.deleteRecursively() && file.create().wasOk()) << file.getFullPathName();
    EXPECT_TRUE (bytes.isEmpty() || file.appendData (bytes.getData(), bytes.getSize()));
    return file;
}

juce::MemoryBlock toBytes (const std::string& text)
{
    return { text.data(), text.size() };
}

juce::File cutShort (const juce::File& file, double share)
{
    auto bytes = readBytes (file);
    bytes.setSize ((size_t) (share * (double) bytes.getSize()));
    return writeBytes (file, bytes);
}

bool waitForPeaksOf (const juce::File& sample)
{
    const auto peaks = sample.withFileExtension ("wpk");
    return runUntil (
        [&]
        {
            return peaks.getSize() > 4 * numPeakFrames && peaks.getSize() < 5 * numPeakFrames
                   && readAudioFile (peaks).getNumSamples() == numPeakFrames;
        });
}

/** Writes a number of 2 or 4 bytes, the lowest first, as WAV files have it. */
void putLittleEndian (void* destination, juce::uint32 value, int numBytes)
{
    for (int i = 0; i < numBytes; ++i)
        static_cast<juce::uint8*> (destination)[i] = (juce::uint8) (value >> (8 * i));
}

/** The four bytes of a chunk's name, then its size in the order of the file. */
juce::int64 findChunk (const juce::MemoryBlock& bytes, const char* name)
{
    const auto* start = static_cast<const char*> (bytes.getData());
    const auto* found = std::search (start, start + bytes.getSize(), name, name + 4);
    return found - start;
}

/** A WAV file with its format tag and depth changed, and its frames resized to match. */
juce::File relabel (const juce::File& wav, int formatTag, int bits)
{
    auto bytes = readBytes (wav);
    auto* format = static_cast<char*> (bytes.getData()) + findChunk (bytes, "fmt ") + 8;
    const auto channels = juce::ByteOrder::littleEndianShort (format + 2);
    const auto rate = juce::ByteOrder::littleEndianInt (format + 4);

    if (juce::ByteOrder::littleEndianShort (format) != 0xfffe)
        putLittleEndian (format, (juce::uint16) formatTag, 2);

    putLittleEndian (format + 8, rate * channels * bits / 8, 4);
    putLittleEndian (format + 12, (juce::uint16) (channels * bits / 8), 2);
    putLittleEndian (format + 14, (juce::uint16) bits, 2);
    return writeBytes (wav, bytes);
}

/** A WAV file with one more chunk at its end. */
juce::File withChunk (const juce::File& wav, const char* name, const std::string& content)
{
    auto bytes = readBytes (wav);
    juce::MemoryOutputStream appended (bytes, true);
    appended.write (name, 4);
    appended.writeInt ((int) content.size());
    appended.write (content.data(), content.size());
    appended.writeRepeatedByte (0, content.size() % 2);
    appended.flush();

    putLittleEndian (static_cast<char*> (bytes.getData()) + 4, (juce::uint32) bytes.getSize() - 8, 4);
    return writeBytes (wav, bytes);
}

/** Its stream information claims more channels than its frames have. */
juce::File claimFlacChannels (const juce::File& flac, int numChannels)
{
    auto bytes = readBytes (flac);
    auto& packed = static_cast<juce::uint8*> (bytes.getData())[20];
    packed = (juce::uint8) ((packed & 0xf1) | ((numChannels - 1) << 1));
    return writeBytes (flac, bytes);
}

/** Each opening inside the one before, and the closings after them. */
std::string nest (const std::string& opening, const std::string& closing, int depth)
{
    std::string text;

    for (int i = 0; i < depth; ++i)
        text += opening;

    for (int i = 0; i < depth; ++i)
        text += closing;

    return text;
}

/** A text table of one section with that many keys, each short and of its own. */
std::string manyKeys (int count)
{
    std::string table ("{ \"shared\": {");

    for (int i = 0; i < count; ++i)
        table += (i == 0 ? "\"" : ",\"") + std::to_string (i) + "\":0";

    return table + "} }";
}

std::string nest (const std::string& tag, int depth)
{
    return "<preset type=\"Quenza\">" + nest ("<" + tag + ">", "</" + tag + ">", depth) + "</preset>";
}

juce::String getSamplePath (host::HostedPlugin& plugin)
{
    return host::StateDocument (plugin.getState()).getSamplePath();
}

TEST_P (DamagedFiles, WhatASampleHoldsOfSoundIsPlayedAndItsPathIsKept)
{
    constexpr int second = 44100;
    constexpr float spoilers[] { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::max(), 1.0e29f };

    const auto spoilt = [&, tone = sine (1000.0)] (int channel, int position)
    { return position % 500 == 0 ? spoilers[position / 500 % 4] : tone (channel, position); };

    const auto deep = std::string (30000, '<');
    const auto entities = std::string (R"(<!DOCTYPE x [<!ENTITY x "P&x;">]><x a="&x;"/>)");

    const auto folder = Scratch::file ("folder.wav");
    folder.createDirectory();

    std::vector<std::pair<juce::File, bool>> cases {
        { folder, false },
        { writeAudioFile (Scratch::file ("no samples.wav"), { 0 }, constant (0.5f)), false },
        { writeAudioFile (Scratch::file ("six channels.wav"), { second, 6 }, sine (1000.0)), true },
        { writeAudioFile (Scratch::file ("not finite.wav"), { second }, spoilt), true },
        { cutShort (writeTones ("without its end.wav"), 0.9), true },

        // Their readers cannot decode these depths: the one gave silence, the other noise of 1e30.
        { relabel (writeTones ("double.wav"), 3, 64), false },
        { relabel (writeAudioFile (Scratch::file ("half.wav"), { second, 2, 44100.0, 16 }, sine (1000.0)), 3, 16),
          false },

        // Metadata that JUCE's reader would parse as XML, and overflow the stack.
        { withChunk (writeTones ("entities.wav"), "iXML", entities), true },
        { withChunk (writeTones ("nested.wav"), "axml", deep), true },

        // Its frames have two channels, which its reader once did not check, and read where nothing was.
        { claimFlacChannels (writeTones ("six.flac"), 6), true },
    };

    for (const juce::String extension : { ".wav", ".aiff", ".flac", ".ogg" })
    {
        cases.emplace_back (writeBytes (Scratch::file ("empty" + extension), {}), false);
        cases.emplace_back (writeBytes (Scratch::file ("noise" + extension), createNoise (20000, 1)), false);
        cases.emplace_back (cutShort (writeTones ("half a header" + extension), 0.0001), false);
        // Where their data ends is found but in Ogg, and then the marker in the middle lies in it.
        cases.emplace_back (cutShort (writeTones ("only its start" + extension), 0.2), extension != ".ogg");
    }

    // Its open editor paints each of them, and keeps the library loaded for the others.
    const auto watched = load();
    const host::EditorWindow window (*watched);

    for (const auto& [sample, sounds] : cases)
    {
        SCOPED_TRACE (sample.getFileName());
        const auto plugin = loadWithSample (sample);
        EXPECT_NEAR (getPeak (sweep (*plugin)), sounds ? 0.5f : 0.0f, sounds ? 0.2f : 0.0f);
        EXPECT_EQ (getSamplePath (*plugin), sample.getFullPathName());

        watched->setState (plugin->getState());
        letEditorRun();
    }
}

TEST_P (DamagedFiles, AFileIsReadOnlyAsFarAsItsDataGoes)
{
    // A WAV header of 44 bytes, which claims 4 GB of samples, and a second of FLAC that claims 2e9 of them.
    auto wav = readBytes (writeAudioFile (Scratch::file ("claims.wav"), { 0, 2, 44100.0, 16 }, constant (0.0f)));
    putLittleEndian (static_cast<char*> (wav.getData()) + findChunk (wav, "data") + 4, 0xfffffff0u, 4);
    putLittleEndian (static_cast<char*> (wav.getData()) + 4, 0xfffffff8u, 4);

    auto flac = readBytes (writeTones ("claims.flac"));
    const juce::uint8 twoBillion[] { 0x77, 0x35, 0x94, 0x00 };
    flac.copyFrom (twoBillion, 22, sizeof (twoBillion));

    const std::pair<juce::File, bool> cases[] { { writeBytes (Scratch::file ("claims.wav"), wav), false },
                                                { writeBytes (Scratch::file ("claims.flac"), flac), true } };

    for (const auto& [sample, sounds] : cases)
    {
        SCOPED_TRACE (sample.getFileName());
        const auto plugin = loadWithSample (sample);
        EXPECT_EQ (getPeak (sweep (*plugin)) > 0.2f, sounds);

        // Its part goes with the next sample, and waits for its peaks first.
        plugin->setState (withSample (*plugin, writeTones()));
        EXPECT_LT (sample.withFileExtension ("wpk").getSize(), 5 * numPeakFrames + 1000);
        EXPECT_TRUE (playsTones (*plugin));
    }
}

void restoreSamplePath (host::HostedPlugin& plugin, const juce::String& path)
{
    host::StateDocument state (plugin.getState());
    state.setSamplePath (path);
    plugin.setState (state.toBlock());
}

#if ! JUCE_WINDOWS
TEST_P (DamagedFiles, APipeIsNeverOpened)
{
    const auto makePipe = [] (const juce::File& file)
    { return mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0; };
    const auto pipe = Scratch::file ("pipe.wav");
    ASSERT_TRUE (makePipe (pipe));

    const auto plugin = load();
    restoreSamplePath (*plugin, pipe.getFullPathName());
    plugin->prepare (sampleRate, blockSize);
    EXPECT_EQ (getPeak (sweep (*plugin)), 0.0f);
    EXPECT_EQ (getSamplePath (*plugin), pipe.getFullPathName());

    // Then one whose peaks are a pipe, which closing the instance waits for, and which is replaced by one in the end.
    const auto tones = writeTones();
    ASSERT_TRUE (makePipe (tones.withFileExtension ("wpk")));
    plugin->setState (withSample (*plugin, tones));
    EXPECT_TRUE (playsTones (*plugin));

    ASSERT_TRUE (tones.deleteFile() && makePipe (tones));
    plugin->prepare (sampleRate, blockSize + 1);
    EXPECT_EQ (getPeak (sweep (*plugin)), 0.0f);
}

TEST_P (DamagedFiles, AStoredPathIsKeptAsWrittenAndFoundAsTheSystemFindsIt)
{
    const auto tones = writeTones ("other/tones.wav");
    ASSERT_TRUE (Scratch::file ("other/deep").createDirectory() && Scratch::file ("real").createDirectory());
    ASSERT_TRUE (Scratch::file ("other/deep").createSymbolicLink (Scratch::file ("real/link"), false));

    // The link's "..", which is "other", and not "real". A path that begins with "~" is not absolute.
    const auto throughLink = Scratch::file ("real").getFullPathName() + "/link/../tones.wav";
    const auto plugin = load();
    plugin->prepare (sampleRate, blockSize);

    restoreSamplePath (*plugin, throughLink);
    EXPECT_TRUE (playsTones (*plugin));
    EXPECT_EQ (getSamplePath (*plugin), throughLink);

    restoreSamplePath (*plugin, "~/tones.wav");
    EXPECT_EQ (getSamplePath (*plugin), "~/tones.wav");
}
#endif

#if JUCE_WINDOWS
TEST_P (DamagedFiles, AStoredPathKeepsItsDriveAndItsPrefixOnWindows)
{
    const auto tones = writeTones ("other/tones.wav");
    const auto plugin = load();
    plugin->prepare (sampleRate, blockSize);

    // JUCE took the drive away with the first "..", and made a share of a device's path.
    const auto path = tones.getFullPathName();
    const auto beyondTheTop = path.substring (0, 3) + "..\\..\\" + path.substring (3);

    for (const auto& written : { beyondTheTop, "\\\\.\\" + path, "\\\\?\\" + path })
    {
        restoreSamplePath (*plugin, written);
        EXPECT_TRUE (playsTones (*plugin)) << written;
        EXPECT_EQ (getSamplePath (*plugin), written);
    }

    // Windows reads a slash as a backslash, but JUCE finds the file's name, by which a missing one is looked for, only
    // after a backslash.
    restoreSamplePath (*plugin, path.replaceCharacter ('\\', '/'));
    EXPECT_TRUE (playsTones (*plugin));
    EXPECT_EQ (getSamplePath (*plugin), path);
}
#endif

TEST_P (DamagedFiles, ASampleMayBeDeletedAndReplacedWhileItIsPlayed)
{
    const auto sample = writeTones();
    const auto plugin = loadWithSample (sample);
    const host::EditorWindow window (*plugin);
    auto preparedSize = blockSize;

    // Preparing cuts the window from the file again.
    const auto prepareAndPlay = [&]
    {
        plugin->prepare (sampleRate, ++preparedSize);
        letEditorRun();
        sweep (*plugin);
        return getPeak (sweep (*plugin));
    };

    // Windows refuses for as long as the peaks are being computed.
    ASSERT_TRUE (runUntil ([&] { return sample.deleteFile(); }));
    EXPECT_TRUE (playsTones (*plugin));
    EXPECT_LT (prepareAndPlay(), 1.0e-6f);

    writeBytes (sample, createNoise (5000, 1));
    EXPECT_LT (prepareAndPlay(), 1.0e-6f);

    // This one ends before the place at which the marker was.
    writeAudioFile (sample, { 10000, 1 }, sine (1000.0, sampleRate, 0.25f));
    EXPECT_LT (prepareAndPlay(), 0.47f);
    EXPECT_EQ (getSamplePath (*plugin), sample.getFullPathName());

    plugin->setState (plugin->getState());
    EXPECT_NEAR (prepareAndPlay(), 0.35f, 0.12f);
}

TEST_P (DamagedFiles, ASamplePlaysWhereItsPeaksCannotBeKept)
{
    const auto sample = writeTones ("locked/tones.wav");
    const auto folder = sample.getParentDirectory();

    // An administrator may write in spite of the permissions, but not over a folder.
    const auto obstacle = writeBytes (folder.getChildFile ("tones.wpk/kept"), toBytes ("kept"));
    folder.setReadOnly (true, true);

    {
        const auto plugin = loadWithSample (sample);
        const host::EditorWindow window (*plugin);
        letEditorRun();
        EXPECT_TRUE (playsTones (*plugin));
    }

    EXPECT_TRUE (obstacle.existsAsFile());
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
}

TEST_P (DamagedFiles, DamagedPeaksAreComputedAgainAndOtherFilesAreKept)
{
    const auto first = writeTones();
    const auto plugin = loadWithSample (first);
    ASSERT_TRUE (waitForPeaksOf (first));

    const auto good = readBytes (first.withFileExtension ("wpk"));
    const auto goodPeaks = readAudioFile (first.withFileExtension ("wpk"));

    // What is recognisably a cache is replaced; what may be a file of the user's is not touched.
    const std::pair<juce::MemoryBlock, bool> cases[] {
        { {}, true },
        { { good.getData(), 30 }, false },
        { { good.getData(), good.getSize() / 2 }, true },
        { createNoise (good.getSize(), 1), false },
        { readBytes (first), false },
    };

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        SCOPED_TRACE (i);
        const auto& [bytes, isReplaced] = cases[i];
        const auto sample = writeTones (juce::String (i) + ".wav");
        const auto peaks = writeBytes (sample.withFileExtension ("wpk"), bytes);

        plugin->setState (withSample (*plugin, sample));

        if (isReplaced)
        {
            ASSERT_TRUE (waitForPeaksOf (sample));
            const auto computed = readAudioFile (peaks);
            ASSERT_EQ (computed.getNumChannels(), goodPeaks.getNumChannels());

            for (int channel = 0; channel < computed.getNumChannels(); ++channel)
                EXPECT_TRUE (std::equal (computed.getReadPointer (channel),
                                         computed.getReadPointer (channel) + numPeakFrames,
                                         goodPeaks.getReadPointer (channel)));
        }
        else
        {
            // The sample's part, and with it its overview, goes with the next sample.
            plugin->setState (withSample (*plugin, first));
            EXPECT_TRUE (readBytes (peaks) == bytes);
        }
    }
}

TEST_P (DamagedFiles, ItStartsAndPlaysWhateverIsInItsDataFiles)
{
    const auto sample = writeTones();

    // A name, what the XML files hold, and what the text table holds.
    const std::tuple<const char*, juce::MemoryBlock, juce::MemoryBlock> cases[] {
        { "empty", {}, {} },
        { "noise", createNoise (3000, 1), createNoise (3000, 2) },
        { "cut short inside a character", toBytes ("<preset type=\"Quenza\" name=\"\xe9\"><path path=\"\xf0"),
          toBytes ("{ \"shared\": { \"helpDelay\": \"\xf0") },
        { "of another shape",
          toBytes (R"(<paths type="Quenza"><path path=".."/><path/>text<scratcherscratcher/></paths>)"),
          toBytes (R"({ "shared": [1, {}], "Quenza": 7, "default": { "1": null } })") },
        { "with an entity that holds itself",
          toBytes (
              R"(<!DOCTYPE preset [<!ENTITY x "P&x;">]><preset type="Quenza" name="&x;"><path path="&x;"/></preset>)"),
          toBytes (std::string (1000000, '[')) },
        { "nested deeper than a stack holds", toBytes (nest ("preset", 30000)),
          toBytes (nest ("{\"a\":", "}", 30000)) },
        { "with an instruction before a text, at which JUCE's parser stopped for good",
          toBytes (R"(<preset type="Quenza" name="i"><?p?>x</preset>)"), toBytes (manyKeys (200000)) },
        { "with an entity declared with a dotless i",
          toBytes ("<!DOCTYPE preset [<!ENT\xc4\xb1TY x \"P&x;\">]><preset type=\"Quenza\" name=\"&x;\">"
                   "<path path=\"&x;\"/></preset>"),
          toBytes ("{}") },
        { "with escapes cut short", toBytes (R"(<preset type="Quenza"><a>&z &#x41)"),
          toBytes (R"({ "shared": { "helpDelay": "\u00)") },
    };

    for (const auto& [name, document, texts] : cases)
    {
        SCOPED_TRACE (name);
        writeBytes (Scratch::file ("common/VRNX/Quenza/texts.json"), texts);

        for (const auto* path :
             { "common/VRNX/Quenza/presets/init.xml", "common/VRNX/path.xml", "home/.config/VRNX/Quenza/default.xml",
               "home/.config/VRNX/Quenza/presets/default.xml" })
            writeBytes (Scratch::file (path), document);

        // A missing sample brings up the search, with the folders of "path.xml".
        const auto plugin = loadWithSample (Scratch::file ("missing.wav"));
        const host::EditorWindow window (*plugin);
        letEditorRun();

        plugin->setState (withSample (*plugin, sample));
        EXPECT_TRUE (playsTones (*plugin));
    }
}

#if ! JUCE_WINDOWS
TEST_P (DamagedFiles, ItNeitherWaitsForNorReadsDataFilesThatAreNoFiles)
{
    const auto sample = writeTones();
    const auto pipe = [] (const char* path)
    {
        const auto file = Scratch::file (path);
        EXPECT_TRUE (file.deleteRecursively() && file.getParentDirectory().createDirectory());
        EXPECT_EQ (mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0) << path;
        return file;
    };

    for (const auto* path : { "common/VRNX/Quenza/texts.json", "common/VRNX/Quenza/presets/init.xml",
                              "common/VRNX/path.xml", "home/.config/VRNX/Quenza/presets/pipe.xml" })
        pipe (path);

    const auto endless = Scratch::file ("home/.config/VRNX/Quenza/presets/endless.xml");
    EXPECT_TRUE (juce::File ("/dev/zero").createSymbolicLink (endless, true));

    // The last file is read again whenever the preset bar asks whether the sound still matches it.
    for (const auto& lastFile : { endless, pipe ("last.xml") })
    {
        SCOPED_TRACE (lastFile.getFullPathName());
        const auto plugin = loadWithSample (Scratch::file ("missing.wav"));
        host::StateDocument state (withSample (*plugin, sample));
        state.getRoot().getChildByName ("presetlistbase")->setAttribute ("lastfile", lastFile.getFullPathName());
        plugin->setState (state.toBlock());

        const host::EditorWindow window (*plugin);
        letEditorRun();
        EXPECT_TRUE (playsTones (*plugin));
    }
}
#endif

} // namespace
} // namespace vrnx::test
