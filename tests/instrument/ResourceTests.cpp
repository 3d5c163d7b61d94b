/*
 * Checks how clients share the audio data of files through one resource manager. A client names a
 * file, by setFile or from XML, and gets a part that other clients of the same file share; the
 * part carries the length, the overview and, if a client wants them, the samples. Parts go when
 * their last client leaves, unless they are embedded, and the manager itself goes with the last
 * client. Tests that look at its list afterwards therefore hold on to the manager or to a client.
 * The ResourceThreads tests do the same from several threads, with parts being deleted on the
 * message thread.
 */
#include "instrument/resources/AudioDataOverviewImage.h"
#include "instrument/resources/AudioDataReader.h"
#include "instrument/resources/AudioPart.h"
#include "instrument/resources/FolvyFileList.h"
#include "instrument/resources/ResourceManager.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Scratch.h"
#include "support/ScriptedUser.h"

#include <juce_cryptography/juce_cryptography.h>

#include <future>
#include <thread>

namespace vrnx::test
{
namespace
{

juce::File writeRamp (const juce::String& name, int numSamples = 1000, int numChannels = 2)
{
    return writeAudioFile (Scratch::file (name), { numSamples, numChannels }, ramp (numSamples));
}

// A client that reads the file itself gets a part without samples in memory. With false, the part
// holds them in its buffer, which the tests of samples and of the reader need.
std::unique_ptr<AudioPart> load (const juce::File& file, bool readsFileItself = true)
{
    auto client = std::make_unique<AudioPart> (readsFileItself);
    client->setFile (file, true, true);
    return client;
}

TEST (Resources, ClientsOfOneFileShareAPartThatHoldsNoSamples)
{
    for (const auto* name : { "a.wav", "b.aiff", "c.flac", "d.ogg" })
    {
        const auto file = writeRamp (name);
        const auto first = load (file), second = load (file);
        const auto* part = first->getAudioDataPart();

        ASSERT_NE (part, nullptr) << name;
        EXPECT_EQ (second->getAudioDataPart(), part);
        EXPECT_EQ (part->getNumClients(), 2);
        EXPECT_EQ (part->getBuffer(), nullptr);
        EXPECT_EQ (part->getLength(), 1000.0);
        EXPECT_EQ (part->getProgress(), 1.0);
    }
}

TEST (Resources, APartIsFoundAgainUnlessItsFileHasBeenReplaced)
{
    const auto file = writeRamp ("a.wav");
    // The keeper holds on to the first part while the client is away at the other file. Without it
    // the part would be deleted, and there would be nothing to find again.
    const auto client = load (file), keeper = load (file), bystander = load (writeRamp ("b.wav"));
    const auto* original = client->getAudioDataPart();

    client->setFile (bystander->getFile(), true, true);
    client->setFile (file, true, true);
    EXPECT_EQ (client->getAudioDataPart(), original);

    // The same path now has other contents. A new request gets a new part of 3000 samples, while
    // the clients of the old part keep its 1000 until they ask again.
    writeRamp ("a.wav", 3000, 1);
    bystander->setFile (file, true, true);
    EXPECT_EQ (bystander->getLengthInSamples(), 3000.0);
    EXPECT_EQ (client->getLengthInSamples(), 1000.0);

    client->setFile (file, true, true);
    EXPECT_EQ (client->getAudioDataPart(), bystander->getAudioDataPart());
}

TEST (Resources, APartGoesWithItsLastClient)
{
    const auto manager = ResourceManager::getInstance();
    const auto client = load (writeRamp ("a.wav", 100000)), other = load (writeRamp ("b.wav"));
    const juce::WeakReference<AudioDataPart> first (client->getAudioDataPart());

    client->setFile (other->getFile(), true, true);
    EXPECT_EQ (first.get(), nullptr);
    EXPECT_EQ (manager->getResources().size(), 1u);

    // And so for a client that is deleted, or that lets go of its file.
    load (writeRamp ("c.wav")).reset();
    other->setFile (juce::File(), true, true);
    EXPECT_EQ (manager->getResources().size(), 1u);
    EXPECT_EQ (client->getAudioDataPart(), manager->getResources().front().get());
}

TEST (Resources, EverythingGoesWithTheLastClient)
{
    auto client = load (writeRamp ("long.wav", 1000000, 1));
    // A million samples make it likely that the overview is still being computed when the client
    // goes, so deleting it has to end that work too. The manager is held weakly, as a shared
    // pointer would keep it alive.
    const juce::WeakReference<AudioDataOverviewImage> overview (client->getAudioDataPart()->getOverview());
    const std::weak_ptr<ResourceManager> manager = ResourceManager::getInstance();

    client.reset();

    EXPECT_TRUE (manager.expired());
    EXPECT_EQ (overview.get(), nullptr);
}

TEST (Resources, AClientThatWantsSamplesGetsThemPaddedWithSilence)
{
    for (const auto& [numSamples, numChannels] : { std::pair (1300, 6), std::pair (1, 1), std::pair (0, 2) })
    {
        const auto file = writeRamp ("a.wav", numSamples, numChannels);
        // The streaming client comes first, so the file already has a part without samples when
        // the second client asks for them.
        const auto streaming = load (file), client = load (file, false);
        const auto* samples = client->getAudioDataPart()->getBuffer();

        ASSERT_NE (samples, nullptr);
        ASSERT_EQ (samples->getNumSamples(), numSamples);
        EXPECT_EQ (client->getAudioDataPart()->getProgress(), 1.0);

        // Indices below 0 and from numSamples on lie in the padding, which must read as silence.
        // The file without samples is padding throughout.
        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = -PaddedSampleBuffer::pad; i < numSamples + PaddedSampleBuffer::pad; ++i)
                ASSERT_EQ (samples->getReadPointer (channel)[i],
                           juce::isPositiveAndBelow (i, numSamples) ? ramp (numSamples) (channel, i) : 0.0f);
    }
}

TEST (Resources, ReloadingAFileUpdatesItsPartInPlace)
{
    const auto client = load (writeRamp ("a.wav"), false);

    // The file is rewritten before the call, since arguments are evaluated first. The client does
    // nothing itself, yet sees the new length in both the buffer and the overview.
    AudioDataPart::reloadAllFor (writeRamp ("a.wav", 2000, 1));

    EXPECT_EQ (client->getAudioDataPart()->getBuffer()->getNumSamples(), 2000);
    EXPECT_EQ (client->getAudioDataPart()->getOverview()->getSourceLength(), 2000);
}

TEST (Resources, TheReaderPlaysAMonoPartInBothChannelsWithSilenceAroundIt)
{
    const auto client = load (writeAudioFile (Scratch::file ("a.wav"), { 2, 1 }, constant (0.5f)), false);
    AudioDataReader reader (*client->getAudioDataPart());

    for (const auto numChannels : { 1, 2 })
    {
        juce::AudioSampleBuffer block (numChannels, 5);

        for (int channel = 0; channel < numChannels; ++channel)
            std::fill_n (block.getWritePointer (channel), 5, 9.0f);

        // Four samples from position -1 are -1, 0, 1 and 2, of which the file has 0 and 1: hence
        // 0, 0.5, 0.5, 0. They go to index 1 onwards, and the 9 at index 0 must survive. The
        // position ends at -1 + 4 = 3.
        reader.setNextReadPosition (-1);
        reader.getNextAudioBlock ({ &block, 1, 4 });

        // With two channels this is the right one, which the mono file does not have itself.
        const auto* last = block.getReadPointer (numChannels - 1);
        EXPECT_EQ (std::vector<float> (last, last + 5), (std::vector<float> { 9.0f, 0.0f, 0.5f, 0.5f, 0.0f }));
        EXPECT_EQ (reader.getNextReadPosition(), 3);
    }
}

TEST (Resources, DamagedFilesAreRefusedOrReadAsFarAsTheyGo)
{
    const auto cutTo = [] (const juce::File& file, juce::int64 size)
    {
        juce::FileOutputStream stream (file);
        stream.setPosition (size);
        stream.truncate();
        return file;
    };

    // The number of channels, or the sample rate, in a WAV file's format.
    const auto claimInFormat = [] (const juce::File& file, int offset, auto value)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);

        juce::FileOutputStream stream (file);
        // The offset counts from the chunk's name: four bytes of name, four of size and two of
        // format tag put the channels at 10 and the rate at 12. The type of the value decides how
        // many bytes are overwritten, so channels are passed as a short and the rate as an int.
        stream.setPosition ((juce::int64) std::string (bytes.begin(), bytes.end()).find ("fmt ") + offset);
        stream.write (&value, sizeof (value));
        return file;
    };
    const auto claimChannels = [&] (const juce::File& file, short numChannels)
    { return claimInFormat (file, 10, numChannels); };
    const auto claimRate = [&] (const juce::File& file, int rate) { return claimInFormat (file, 12, rate); };

    // In a FLAC file's stream information, the three bits after its sample rate.
    const auto claimFlacChannels = [] (const juce::File& file, int numChannels)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        auto& packed = static_cast<juce::uint8*> (bytes.getData())[20];
        // The mask 0xf1 keeps the last four bits of the rate and the first bit of the sample size,
        // which share this byte. The field holds the count less one, so 6 channels are stored as
        // 5, shifted to 0x0a.
        packed = (juce::uint8) ((packed & 0xf1) | ((numChannels - 1) << 1));
        file.replaceWithData (bytes.getData(), bytes.getSize());
        return file;
    };

    const std::pair<juce::File, bool> cases[] = {
        { claimFlacChannels (writeRamp ("wide.flac", 40000), 6), true },
        { cutTo (writeRamp ("empty.wav"), 0), false },
        { cutTo (writeRamp ("header.wav"), 20), false },
        { cutTo (writeRamp ("half.wav"), 4000), true },
        { cutTo (writeAudioFile (Scratch::file ("short.flac"), { 40000, 1 }, sine (440.0)), 5000), true },
        { claimChannels (writeRamp ("wide.wav", 4000), 3000), false },
        { claimRate (writeRamp ("fast.wav", 4000), std::numeric_limits<int>::max()), false },
        { claimRate (writeRamp ("slow.wav", 4000), 100), true },
        { writeAudioFile (Scratch::file ("nan.wav"), {}, constant (std::nanf (""))), true },
    };

    for (const auto& [file, opens] : cases)
    {
        for (const auto readsFileItself : { true, false })
        {
            const auto client = load (file, readsFileItself);
            ASSERT_EQ (client->hasData(), opens) << file.getFileName();
            // Opening is not enough: the overview of a damaged file must also finish instead of
            // waiting for samples that do not come. A refused file has no data to ask for one, so
            // it is skipped.
            EXPECT_TRUE (! opens || runUntil ([&] { return client->getAudioDataPart()->getOverview()->isComplete(); }));
        }
    }
}

TEST (Resources, ALengthGoesNoFurtherThanTheSamplesOfTheFile)
{
    const auto patch = [] (const juce::File& file, size_t position, std::initializer_list<int> newBytes)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);

        for (const auto byte : newBytes)
            bytes[position++] = (char) byte;

        file.replaceWithData (bytes.getData(), bytes.getSize());
        return file;
    };

    const auto dataSizeOf = [] (const juce::File& wav)
    {
        juce::MemoryBlock bytes;
        wav.loadFileAsData (bytes);
        // The size of the data follows the chunk's name directly, so this is the position of its
        // first byte.
        return std::string (bytes.begin(), bytes.end()).find ("data") + 4;
    };

    const auto wav = writeAudioFile (Scratch::file ("a.wav"), { 1000, 2, 44100.0, 16 }, ramp (1000));
    const auto aiff = writeAudioFile (Scratch::file ("a.aiff"), { 1000, 2, 44100.0, 16 }, ramp (1000));

    // A FLAC file's total in its stream information, 2e9, also with a largest frame of 1 byte; WAV and AIFF sizes
    // near 4 GB.
    const auto claimTwoBillion = [&] (const juce::File& flac) { return patch (flac, 22, { 0x77, 0x35, 0x94, 0x00 }); };
    // Building the table patches the files, and the nested call damages one file twice. The bytes
    // follow the format: 0x77359400 is 2000000000 with the high byte first, as in AIFF, while the
    // WAV size has its low byte first. The last file is left whole, to show that a true length is
    // not cut.
    const std::pair<juce::File, double> cases[] = {
        { claimTwoBillion (writeRamp ("a.flac", 40000)), 40000.0 },
        { patch (claimTwoBillion (writeRamp ("c.flac", 40000)), 15, { 0x00, 0x00, 0x01 }), 40000.0 },
        { patch (wav, dataSizeOf (wav), { 0xf0, 0xff, 0xff, 0xff }), 1000.0 },
        { patch (aiff, 22, { 0x7f, 0xff, 0xff, 0xf0 }), 1000.0 },
        { writeRamp ("b.flac", 40000), 40000.0 },
    };

    for (const auto& [file, length] : cases)
    {
        const auto client = load (file);
        ASSERT_TRUE (client->hasData()) << file.getFileName();
        EXPECT_EQ (client->getLengthInSamples(), length) << file.getFileName();
    }
}

struct ElementFactory : ResourceFactory
{
    std::unique_ptr<Resource> createResource (const juce::XmlElement* element) override
    {
        // Takes any element for audio data, whatever its tag, which suffices as the test stores
        // nothing else.
        return std::make_unique<AudioDataPart> (*element);
    }
};

TEST (Resources, EmbeddedAudioComesBackWithoutItsFileAndIsFoundByItsUid)
{
    const auto file = writeRamp ("a.wav", 1000, 3);
    auto client = load (file);
    client->getAudioDataPart()->setEmbedded (true);

    // The list and the client's reference are taken while the client lives, because the manager
    // goes with it. Printing and parsing the list sends the samples through text, as saving would.
    const auto document = juce::parseXML (ResourceManager::getInstance()->createXml()->toString());
    const auto reference = client->getAudioDataPart()->createElementXml();
    EXPECT_EQ (reference->getChildByName ("sourcefile")->getStringAttribute ("path"), file.getFullPathName());

    client.reset();
    ASSERT_TRUE (deleteAudioFile (file));

    AudioDataClient restored (false);
    ElementFactory factory;
    ResourceManager::getInstance()->loadResources (*document, factory);
    restored.readXml (*reference);
    restored.requestResource (true);

    auto* part = restored.getAudioDataPart();
    ASSERT_NE (part, nullptr);
    EXPECT_EQ (part->getDisplayName(), file.getFullPathName());

    // With the file gone, the embedded samples are the last copy, so the part refuses to give them
    // up.
    part->setEmbedded (false);
    EXPECT_TRUE (part->isEmbedded());

    ASSERT_TRUE (part->writeWavFile (file));
    EXPECT_EQ (readAudioFile (file).getSample (2, 999), ramp (1000) (2, 999));

    // A negative size before the dot must give no buffer, not an allocation.
    EXPECT_EQ (AudioDataPart (*juce::parseXML ("<wavedata>-5.AAAA</wavedata>")).getBuffer(), nullptr);
}

TEST (Resources, TheTableEmbedsAndPurges)
{
    // The order of loading is the order of the rows, so the click on row 0 below embeds the
    // keeper's part, and row 1 is the one in use.
    const auto keeper = load (writeRamp ("embedded.wav"));
    const auto client = load (writeRamp ("used.wav"));
    const auto manager = ResourceManager::getInstance();
    juce::Component table;
    ScriptedUser user;
    user.menuChoice = "purge";

    // An embedded part stays without clients, and so does one that was listed without being asked for.
    manager->cellClicked (0, ResourceManager::embeddedColumn, mouseEvent (table));
    keeper->setFile (juce::File(), true, true);
    auto unused = std::make_shared<AudioDataPart> (writeRamp ("unused.wav"));
    // Taken before the move, which leaves the pointer empty. Afterwards the manager is the sole
    // owner, so the reference turns null when the part is purged.
    const juce::WeakReference<AudioDataPart> released (unused.get());
    manager->addResource (std::move (unused));
    EXPECT_EQ (manager->getNumRows(), 3);

    // The right button opens a menu, in which the scripted user picks the purge. It removes the
    // part that is neither embedded nor in use, although three rows are listed.
    manager->cellClicked (2, ResourceManager::embeddedColumn, mouseEvent (table, {}, rightButton));

    ASSERT_EQ (manager->getNumRows(), 2);
    EXPECT_TRUE (manager->getResources()[0]->isEmbedded());
    EXPECT_FALSE (manager->getResources()[1]->isEmbedded());
    EXPECT_EQ (manager->getResources()[1].get(), client->getResource());
    EXPECT_EQ (released.get(), nullptr);
}

juce::XmlElement referenceTo (const juce::File& file)
{
    juce::XmlElement element ("audioloop");
    element.createNewChildElement ("audiodataclient")->setAttribute ("path", file.getFullPathName());
    return element;
}

// Brings a client to its file by way of XML, as when a saved document is opened, where load uses
// setFile.
void restore (AudioPart& client, const juce::File& file)
{
    client.readXml (referenceTo (file));
    client.requestResource (true);
}

TEST (ResourceThreads, InstancesThatRestoreAtOnceShareOnePart)
{
    const auto file = writeRamp ("a.wav", 100000);

    for (int round = 0; round < 10; ++round)
    {
        std::vector<std::future<std::unique_ptr<AudioPart>>> restores;
        std::vector<std::unique_ptr<AudioPart>> clients;

        for (int i = 0; i < 4; ++i)
            restores.push_back (std::async (std::launch::async,
                                            [&]
                                            {
                                                auto client = std::make_unique<AudioPart> (true);
                                                restore (*client, file);
                                                return client;
                                            }));

        // All four clients are collected before the count, so none has left its part by then. They
        // go at the end of the round, and the next one starts without a part to find.
        for (auto& each : restores)
            clients.push_back (each.get());

        ASSERT_TRUE (clients[0]->hasData());
        EXPECT_EQ (clients[0]->getAudioDataPart()->getNumClients(), 4);
    }
}

TEST (ResourceThreads, APartThatALastClientLeavesOnAnotherThreadGoesOnTheMessageThread)
{
    const auto client = load (writeRamp ("a.wav")), other = load (writeRamp ("b.wav"));
    const juce::WeakReference<AudioDataOverviewImage> overview (client->getAudioDataPart()->getOverview());

    // Another instance's view may still be painting it, until its change message comes.
    std::thread ([&] { client->setFile (other->getFile(), true, true); }).join();
    // On the message thread the part would be gone at once, as in APartGoesWithItsLastClient. From
    // another thread its deletion waits for the messages to be delivered. Joining first makes sure
    // that the client has left by now.
    EXPECT_NE (overview.get(), nullptr);

    deliverMessages();
    EXPECT_EQ (overview.get(), nullptr);
    EXPECT_EQ (ResourceManager::getInstance()->getResources().size(), 1u);
}

TEST (ResourceThreads, InstancesComeAndGoWhileTheUserFindsTheirFiles)
{
    const auto file = writeRamp ("found/a.wav", 20000), missing = Scratch::file ("a.wav");

    const auto host = [&]
    {
        for (int round = 0; round < 30; ++round)
        {
            AudioPart client (true);
            restore (client, file);
            EXPECT_EQ (client.getLengthInSamples(), 20000.0);

            const juce::WeakReference<Part> markerOwner (client.getAudioDataPart());
            restore (client, missing);
            // The path leads nowhere, but the hash is that of the file in the other folder, so the
            // search on the message thread can match the two. The pause of 0 to 3 ms varies
            // whether that happens before, during or after the saving below.
            client.setReference ({ missing, juce::MD5 (file).toHexString() }, true, true);
            juce::Thread::sleep (round % 4);
            client.createXml();
        }
    };

    std::future<void> hosts[] = { std::async (std::launch::async, host), std::async (std::launch::async, host),
                                  std::async (std::launch::async, host) };

    auto& list = *FolvyFileList::getInstance();

    for (auto& each : hosts)
    {
        // Waits in steps of a millisecond, not with get, so that the message thread goes on
        // searching and applying while the clients come and go.
        while (each.wait_for (std::chrono::milliseconds (1)) != std::future_status::ready)
        {
            list.search (file.getParentDirectory().getFullPathName(), false);
            list.applyAll();
        }
    }

    // The parts that the hosts' threads left go on the message thread.
    deliverMessages();
    // The clients are gone, so none of their files may remain in the list.
    EXPECT_EQ (list.getNumFiles(), 0);
}

TEST (ResourceThreads, ASlowLoadHoldsUpNeitherOtherClientsNorSaving)
{
    struct SlowClient : AudioPart
    {
        using AudioPart::AudioPart;

        std::unique_ptr<Resource> createResource (const juce::XmlElement* element) override
        {
            started.signal();
            // Holds the load in the middle of creating its part until the test lets it go on. If
            // creating kept the manager locked, the quick client would wait here too; the limit of
            // 20 seconds then turns a deadlock into a failure.
            EXPECT_TRUE (mayFinish.wait (20000));
            return AudioPart::createResource (element);
        }

        juce::WaitableEvent started, mayFinish;
    } slow (true);

    const auto file = writeRamp ("a.wav");
    auto loading = std::async (std::launch::async, [&] { restore (slow, file); });
    // From here on the slow load is known to be inside createResource, so the next two calls
    // really overlap with it.
    slow.started.wait();

    const auto quick = load (file);
    slow.createXml();
    slow.mayFinish.signal();
    loading.get();

    ASSERT_TRUE (quick->hasData());
    // The quick client finished first, so the slow one has to give up the part it made and take
    // the one already listed.
    EXPECT_EQ (slow.getAudioDataPart(), quick->getAudioDataPart());
}

} // namespace
} // namespace vrnx::test
