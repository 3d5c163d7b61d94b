/*
 * Checks how an AudioPart loads, restores, stores and gives up its audio file. The fixture gives
 * each test two short WAV files and a new client, and listens to that client, noting the length of
 * the data at each report. Tests change the client with setFile(), with restore() or through an
 * UndoManager, then look at the XML it writes, the lengths heard and the list of missing files.
 * That list is shared by the whole process, so the client is destroyed after each test.
 */
#include "instrument/resources/AudioPart.h"
#include "instrument/resources/FolvyFileList.h"
#include "instrument/resources/LoadFileToSound.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Scratch.h"

#include <juce_cryptography/juce_cryptography.h>

namespace vrnx::test
{
namespace
{

struct AudioDataClients : testing::Test,
                          AudioDataClientListener
{
    void SetUp() override
    {
        // The lengths differ, so that the lengths heard tell which file was loaded. The rate of
        // 22050 Hz matters to the test of pitch at the end.
        first = writeAudioFile (Scratch::file ("first.wav"), { 100, 1, 22050.0 }, constant (0.1f));
        second = writeAudioFile (Scratch::file ("second.wav"), { 200, 1 }, constant (0.2f));

        client = std::make_unique<AudioPart> (true);
        client->addListener (this);
    }

    // The client goes while lengthsHeard still exists; left to the destructor, it would outlive
    // that list, which is declared after it. A test may already have reset it, which does no harm.
    void TearDown() override { client.reset(); }

    void audioDataChanged (AudioDataPart* part) override
    {
        // A null part is noted as 0, so a load followed by an empty path reads 100, 0.
        lengthsHeard.push_back (part != nullptr ? part->getLength() : 0);
    }

    // Builds the element that a saved state would hold, reads it and then asks for the file. The
    // digest is passed on as given and need not match the file, which some tests rely on.
    void restore (const juce::String& path, const juce::String& digest)
    {
        juce::XmlElement element ("audioloop");
        auto* reference = element.createNewChildElement ("audiodataclient");
        reference->setAttribute ("path", path);
        reference->setAttribute ("md5", digest);

        client->readXml (element);
        client->requestResource (true);
    }

    // Writes the XML anew at each call. An attribute that is absent and one that is empty both
    // come back as "".
    juce::String stored (juce::StringRef attribute) const
    {
        return client->createXml()->getChildByName ("audiodataclient")->getStringAttribute (attribute);
    }

    static juce::String digestOf (const juce::File& file) { return juce::MD5 (file).toHexString(); }
    static int numMissing() { return FolvyFileList::getInstance()->getNumFiles(); }

    juce::File first, second;
    std::unique_ptr<AudioPart> client;
    std::vector<double> lengthsHeard;
};

TEST_F (AudioDataClients, AFileIsLoadedOnceAndStoredByPathAndDigest)
{
    ChangeCounter changes (*client);
    EXPECT_EQ (stored ("uid"), client->getUidString());

    client->setFile (first, true, false);
    EXPECT_EQ (changes.take(), 1);

    client->setFile (first, true, false);
    // Setting the same file again is neither a change nor a second load.
    EXPECT_EQ (changes.take(), 0);
    EXPECT_EQ (lengthsHeard, std::vector<double> { 100 });

    EXPECT_EQ (stored ("path"), first.getFullPathName());
    EXPECT_EQ (stored ("md5"), digestOf (first));
    EXPECT_EQ (stored ("uid"), "");
}

TEST_F (AudioDataClients, AStoredDigestIsTrustedAndDecidesWhichFileWillDo)
{
    EXPECT_TRUE (client->isInterestedInFile (first));
    EXPECT_FALSE (client->isInterestedInFile (Scratch::file ("unopenable.wav")));

    // The path names one file and the digest the other. The file is loaded by its path and the
    // digest is kept as stored, so from then on it is the second file that matches.
    restore (first.getFullPathName(), digestOf (second));

    EXPECT_EQ (client->getDataFile(), first);
    EXPECT_EQ (stored ("md5"), digestOf (second));
    EXPECT_FALSE (client->isInterestedInFile (first));
    EXPECT_TRUE (client->isInterestedInFile (second));

    // Without a digest a missing file can only be found by its name.
    restore (Scratch::file ("gone.wav").getFullPathName(), "");
    EXPECT_TRUE (client->isInterestedInFile (first));
    EXPECT_FALSE (client->isInterestedInFile (Scratch::file ("unopenable.wav")));
}

TEST_F (AudioDataClients, AMissingFileStaysInTheStateAndTheOldDataGoes)
{
    client->setFile (first, true, false);
    client->setFile (Scratch::file ("gone.wav"), true, false);

    EXPECT_FALSE (client->hasData());
    EXPECT_EQ (stored ("path"), Scratch::file ("gone.wav").getFullPathName());
    // The path moves on to the missing file, while the digest stays that of the file loaded
    // before.
    EXPECT_EQ (stored ("md5"), digestOf (first));
    EXPECT_EQ (numMissing(), 1);
}

/** A WAV file of 64-bit numbers, which JUCE's reader opens but does not decode. */
juce::File writeWavOfDoubles (const juce::File& file)
{
    constexpr int numFrames = 100, rate = 44100, bytesPerFrame = 8, wavFloat = 3;
    juce::MemoryOutputStream wav;
    wav.write ("RIFF", 4);
    // The size counts all that follows it: 4 bytes for WAVE, 8 + 16 for the format chunk, 8 for
    // the data chunk's header and 800 of samples, which is 836.
    wav.writeInt (36 + numFrames * bytesPerFrame);
    wav.write ("WAVEfmt ", 8);
    wav.writeInt (16);
    wav.writeShort (wavFloat);
    wav.writeShort (1);
    wav.writeInt (rate);
    wav.writeInt (rate * bytesPerFrame);
    wav.writeShort (bytesPerFrame);
    wav.writeShort (bytesPerFrame * 8);
    wav.write ("data", 4);
    wav.writeInt (numFrames * bytesPerFrame);

    for (int i = 0; i < numFrames; ++i)
        wav.writeDouble (0.5);

    EXPECT_TRUE (file.replaceWithData (wav.getData(), wav.getDataSize()));
    return file;
}

TEST_F (AudioDataClients, ARestoredFileThatIsThereButIsNoAudioIsTakenAsAMissingOne)
{
    second.replaceWithText ("not audio");

    for (const auto& undecodable : { second, writeWavOfDoubles (Scratch::file ("doubles.wav")) })
    {
        SCOPED_TRACE (undecodable.getFileName());
        // Loaded again for each file, so that there is data to lose; the counter is made
        // afterwards and does not count this load.
        client->setFile (first, true, false);
        ChangeCounter changes (*client);
        restore (undecodable.getFullPathName(), digestOf (undecodable));

        EXPECT_FALSE (client->hasData());
        EXPECT_EQ (changes.take(), 1);
        EXPECT_EQ (stored ("path"), undecodable.getFullPathName());
        // The file exists, so it is not listed as missing, although its data is gone and its path
        // is kept.
        EXPECT_EQ (numMissing(), 0);

        // Loaded, it changes nothing, or it leaves nothing to be heard: what plays is what the state names.
        client->setFile (first, true, false);
        client->setFile (undecodable, true, false);
        // Two outcomes pass: the load is refused and the first file is still stored and heard, or
        // it is taken and nothing is heard. Data from one file under the other's path fails.
        EXPECT_EQ (client->hasData(), stored ("path") == first.getFullPathName());
    }
}

TEST_F (AudioDataClients, APathThatIsNotAbsoluteIsMissingWhereverTheHostRuns)
{
    const auto workingDirectory = juce::File::getCurrentWorkingDirectory();
    // From this folder the bare name would lead to a real file, so a client that resolved it would
    // find data. The working directory belongs to the whole process and is put back before the
    // checks.
    first.getParentDirectory().setAsCurrentWorkingDirectory();
    restore ("first.wav", {});
    workingDirectory.setAsCurrentWorkingDirectory();

    EXPECT_FALSE (client->hasData());
    EXPECT_EQ (numMissing(), 1);
    EXPECT_EQ (stored ("path"), "first.wav");
}

TEST_F (AudioDataClients, TheMissingFileEntryLastsOnlyWhileTheClientWantsThatFile)
{
    // The repeated name adds no second entry, and the last name takes the place of the one before,
    // so one entry is left of three calls.
    for (const auto* name : { "gone.wav", "gone.wav", "lost.wav" })
        restore (Scratch::file (name).getFullPathName(), {});

    ASSERT_EQ (numMissing(), 1);
    EXPECT_EQ (FolvyFileList::getInstance()->getFile (0)->getFileName(), "lost.wav");

    client->setFile (first, true, false);
    EXPECT_EQ (numMissing(), 0);

    restore (Scratch::file ("gone.wav").getFullPathName(), {});
    const auto entry = FolvyFileList::getInstance()->getFile (0);
    client.reset();

    EXPECT_EQ (numMissing(), 0);
    // The entry is still held here, but its client is gone. No check follows: the test is that
    // both calls return.
    entry->offer (second);
    entry->apply();
}

TEST_F (AudioDataClients, AnEmptyPathMeansNoSample)
{
    client->setFile (first, true, false);
    ChangeCounter changes (*client);

    restore ({}, {});

    EXPECT_EQ (lengthsHeard, (std::vector<double> { 100, 0 }));
    EXPECT_EQ (changes.take(), 1);
    EXPECT_EQ (numMissing(), 0);
}

TEST_F (AudioDataClients, LoadsAreUndoneBackToNoSample)
{
    juce::UndoManager history;

    for (const auto& file : { first, second })
    {
        // A transaction for each file, so that one undo takes back one load.
        history.beginNewTransaction();
        history.perform (new LoadFileToSound (file, client.get()));
    }

    history.undo();
    EXPECT_EQ (stored ("md5"), digestOf (first));

    history.undo();
    EXPECT_EQ (stored ("path") + stored ("md5"), "");
    EXPECT_EQ (numMissing(), 0);

    history.redo();
    // Two loads give 100 and 200, the undos 100 and then 0 for no sample, and the redo 100 again.
    EXPECT_EQ (lengthsHeard, (std::vector<double> { 100, 200, 100, 0, 100 }));

    client.reset();
    EXPECT_TRUE (history.redo());
    // An UndoManager drops its history when an action fails, so this also shows that the redo
    // succeeded without a client.
    EXPECT_TRUE (history.undo());
}

TEST_F (AudioDataClients, LoadingWhatIsNoAudioChangesNothingAndIsNotRecorded)
{
    juce::UndoManager history;
    client->setFile (first, true, false);
    second.replaceWithText ("not audio");

    // Tried both as an undoable action and directly. Unlike a restored state, a load that fails
    // leaves the earlier file in place.
    EXPECT_FALSE (history.perform (new LoadFileToSound (second, client.get())));
    client->setFile (second, true, false);

    EXPECT_FALSE (history.canUndo());
    EXPECT_EQ (stored ("path"), first.getFullPathName());
    EXPECT_EQ (stored ("md5"), digestOf (first));
}

TEST_F (AudioDataClients, AsASourceAPartHasDataOnlyWhilePrepared)
{
    client->setFile (first, false, false);
    EXPECT_FALSE (client->hasData());

    client->prepareToPlay (512, 44100.0);
    // The file's 22050 Hz over the device's 44100 Hz is a ratio of 0.5, one octave down, or -12
    // semitones. Prepared at 22050 Hz, the ratio is 1.
    EXPECT_EQ (client->getPitchInSemitones(), -12.0);

    client->releaseResources();
    client->prepareToPlay (512, 22050.0);
    EXPECT_EQ (client->getPitchRatio(), 1.0);
    EXPECT_EQ (lengthsHeard, (std::vector<double> { 100, 0, 100 }));
}

} // namespace
} // namespace vrnx::test
