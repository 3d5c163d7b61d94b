/*
 * Checks the product as a whole: the form of its stored state, that a state or preset file makes
 * another instance sound the same, and its behaviour with threads, oversized blocks and no screen.
 * The fixture is an instance already prepared, loaded with a sine wave and set to fixed values, so
 * a test can go straight to playing or saving. Sounds are compared by playing the same moves on
 * both instances. In the thread tests a second thread prepares, makes or closes an instance while
 * the test's own thread plays or waits.
 */
#include "core/XmlDocuments.h"
#include "frame/DataFolders.h"
#include "frame/views/VRNXFrameGUI.h"
#include "instrument/resources/FolvyFileList.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/NoScreens.h"
#include "support/QuenzaInstance.h"
#include "support/Scratch.h"
#include "support/TestProduct.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace vrnx::test
{
namespace
{

/** The tags and the attribute names of a document, in their order. */
juce::String outline (const juce::XmlElement& element)
{
    // An element a with an attribute x and a child b with an attribute y gives a(x b(y)). Values
    // are left out.
    juce::StringArray parts;

    for (int i = 0; i < element.getNumAttributes(); ++i)
        parts.add (element.getAttributeName (i));

    for (const auto* child : element.getChildIterator())
        parts.add (outline (*child));

    return element.getTagName() + "(" + parts.joinIntoString (" ") + ")";
}

struct TheProduct : testing::Test,
                    QuenzaInstance
{
    TheProduct()
    {
        // The member file is initialised before this body runs, so load finds the sample on disk.
        prepare();
        load (file, 0.3);
        scratcher.getTimeParameter().setValue (0.25);
        scratcher.setSmoothing (0.99);
    }

    // Both instances must be prepared. The magnitude is checked because two silent buffers would
    // match as well. Then the first channel is compared sample by sample, allowing differences
    // below 1e-6.
    void expectTheSameSoundFrom (QuenzaInstance& other)
    {
        const std::vector<Move> moves { { 10, 100 }, { 1500, 20 } };
        const auto expected = play (3000, moves), actual = other.play (3000, moves);

        EXPECT_GT (expected.getMagnitude (0, 3000), 0.1f);
        EXPECT_TRUE (std::equal (expected.getReadPointer (0), expected.getReadPointer (0) + 3000,
                                 actual.getReadPointer (0),
                                 [] (float a, float b) { return std::abs (a - b) < 1.0e-6f; }));
    }

    const juce::File file = writeAudioFile (Scratch::file ("sine.wav"), { 30000, 2 }, sine (220.0));
};

TEST_F (TheProduct, ItsStateHasTheFormThatProjectsDependOn)
{
    // These parts occur twice, in the preset inside presetlistbase and in the state itself. The
    // outline is compared as exact text, so adding, renaming or reordering an attribute fails the
    // test.
    const juce::String node = "muted soloed name id position minimized portid_1_0 portid_0_0";
    const juce::String content =
        "scratcherscratcher(type id startpos speed timeparameter(type id name value modulations())"
        " audioloop(audiodataclient(path md5)))";

    const auto state = frame->createStateXml();

    EXPECT_EQ (outline (*state), "Quenza(instanceid guiw guih bypassed version " + node
                                     + " KEYMAPPINGS(basedOnDefaults)"
                                     + " presetlistbase(type id lastfile preset(type version " + node + " " + content
                                     + "))" + " parameters(name) " + content + ")");
    EXPECT_EQ (state->getIntAttribute ("guiw"), 800);
    EXPECT_EQ (state->getIntAttribute ("guih"), 600);
}

/** What JUCE's own parser made of a document that JUCE wrote. */
void expectReadAsJuceReadsIt (const juce::String& document)
{
    // Passing false makes the order of the attributes count too. If JUCE cannot read the document,
    // its null is not equivalent and the check fails.
    const auto read = parseXmlText (document), asJuceReadsIt = juce::parseXML (document);
    ASSERT_NE (read, nullptr) << document;
    EXPECT_TRUE (read->isEquivalentTo (asJuceReadsIt.get(), false)) << document;
}

// The names used here contain an ampersand, which XML has to escape, and letters beyond ASCII,
// which have to survive as UTF-8.
TEST_F (TheProduct, EachOfItsStoredFormsReadsAsItDidWithJucesParser)
{
    installProductData();
    load (
        writeAudioFile (Scratch::file (juce::String::fromUTF8 ("s\xc3\xafne & 'co'.wav")), { 3000, 1 }, sine (440.0)));
    ASSERT_NE (product.getPresetList()->savePresetFile (Scratch::file (juce::String::fromUTF8 ("m\xc3\xafne & co"))),
               nullptr);
    product.saveAsDefault();

    FolvyFileList::getInstance()->getSearchPath().add (Scratch::file (juce::String::fromUTF8 ("f\xc3\xb6lder & co")));
    delete FolvyFileList::getInstance();

    const auto state = save();
    // The XML follows the 8 bytes that JUCE's copyXmlToBinary puts in front and ends with a null,
    // so it can be read as a C string.
    expectReadAsJuceReadsIt (juce::String::fromUTF8 (static_cast<const char*> (state.getData()) + 8));

    const auto common = DataFolders::getCommonDataFolder();
    const juce::File files[] { common.getChildFile ("path.xml"), common.getChildFile ("Quenza/presets/init.xml"),
                               DataFolders::getUserDataFolder().getChildFile ("Quenza/default.xml"),
                               Scratch::file (juce::String::fromUTF8 ("m\xc3\xafne & co.xml")) };

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFullPathName());
        ASSERT_TRUE (file.existsAsFile());
        expectReadAsJuceReadsIt (file.loadFileAsString());
    }

    const auto texts = common.getChildFile ("Quenza/texts.json");
    // Compared as text, because two vars holding objects are equal only if they hold the same
    // object.
    EXPECT_EQ (juce::JSON::toString (documents::readJsonFile (texts)),
               juce::JSON::toString (juce::JSON::parse (texts.loadFileAsString())));
}

TEST_F (TheProduct, AnotherInstanceSoundsTheSameAfterTakingItsState)
{
    QuenzaInstance other;
    other.prepare();
    other.restore (save());

    expectTheSameSoundFrom (other);
}

TEST_F (TheProduct, APresetFileCarriesTheSoundAndAnEmptyOneUnloadsIt)
{
    const auto presetFile = Scratch::file ("mine.xml");
    ASSERT_NE (product.getPresetList()->savePresetFile (presetFile), nullptr);

    QuenzaInstance other;
    // Made before anything is loaded into other, so it contains no audio and loading it later has
    // to remove the sample.
    const auto empty = other.product.createPreset (nullptr);
    other.prepare();
    other.product.presetLoaded (nullptr, Preset (presetFile), nullptr);
    expectTheSameSoundFrom (other);

    other.product.presetLoaded (nullptr, *empty, nullptr);
    EXPECT_FALSE (other.scratcher.getAudioPart().hasData());
}

// Loading such a preset records nothing of its own, and the redo would then give another preset's values.
TEST_F (TheProduct, SteppingToAPresetWithTheValuesInPlaceEndsWhatCouldBeRedone)
{
    auto& presets = *product.getPresetList();
    auto& history = frame->getHistory();
    // Nothing changes between the two saves, so both files hold the same values and a step from
    // one to the other alters none.
    const auto same = presets.savePresetFile (presets.getUserFolder().getChildFile ("same"))->getFile();
    presets.savePresetFile (presets.getUserFolder().getChildFile ("current"));

    scratcher.getTimeParameter().setValue (0.5, &history, "time");
    history.undo();
    ASSERT_TRUE (history.canRedo());

    history.beginNewTransaction ("change preset");
    presets.getNextPresetFile() == same ? presets.loadNextPreset (&history) : presets.loadPreviousPreset (&history);
    ASSERT_EQ (presets.getCurrentFile(), same);
    EXPECT_FALSE (history.canRedo());
    EXPECT_EQ (scratcher.getTimeParameter().getValue(), 0.25);
}

TEST_F (TheProduct, ABlockBeyondWhatAnyHostCanMeanIsRefusedAndLeavesItSilent)
{
    const std::vector<Move> moves { { 10, 100 } };
    // Shows that these moves are heard at an accepted block size, so the silence below can only
    // come from the refusal.
    ASSERT_GT (play (3000, moves).getMagnitude (0, 3000), 0.1f);

    prepare (44100.0, VRNXStudioFrame::maxBlockSize + 1);
    EXPECT_EQ (play (3000, moves).getMagnitude (0, 3000), 0.0f);

    prepare (44100.0, VRNXStudioFrame::maxBlockSize);
    EXPECT_GT (play (3000, { { 10, 20 } }).getMagnitude (0, 3000), 0.1f);
}

using ProductThreads = TheProduct;

TEST_F (ProductThreads, AHostMayPrepareWhileAnotherThreadPlays)
{
    std::atomic<bool> stopped { false };

    // Each size is larger than the last, so that every preparation makes room anew.
    std::thread preparing (
        [&]
        {
            for (int blockSize = 16; blockSize <= VRNXStudioFrame::maxBlockSize; blockSize *= 2)
                prepare (44100.0, blockSize);

            stopped = true;
        });

    // Plays until the last size has been prepared. The bound catches wild samples, such as from a
    // buffer replaced while it is being played.
    for (int round = 0; ! stopped; ++round)
        EXPECT_LT (play (512, { { 0, round % 128 } }).getMagnitude (0, 512), 1.5f);

    preparing.join();
}

TEST (InstanceThreads, AnInstanceIsMadeWithoutTheMessageThreadAndClosedOnlyWhileItsThreadHoldsIt)
{
    // A host's message thread may wait for the thread that makes an instance, and answer nothing meanwhile. Nothing
    // can tell of a wait that never ends but a limit, which no machine needs.
    constexpr auto longerThanAnyMaking = std::chrono::seconds (30);
    auto making = std::async (std::launch::async, [] { return Quenza::createInstance(); });
    ASSERT_EQ (making.wait_for (longerThanAnyMaking), std::future_status::ready);

    // This thread does not answer for longer than a restore would wait for it.
    constexpr auto longerThanARestoreWaits = std::chrono::milliseconds (BorrowedMessageThread::usualPatienceMs * 3 / 2);
    // The lambda takes the instance over, so it is deleted on the other thread.
    auto closing = std::async (std::launch::async, [instance = making.get()]() mutable { instance.reset(); });

    // Closing must still be waiting here instead of giving up as a restore would. runUntil then
    // lets this thread handle messages, and the deletion can finish.
    EXPECT_EQ (closing.wait_for (longerThanARestoreWaits), std::future_status::timeout);
    EXPECT_TRUE (runUntil ([&] { return closing.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }));
}

TEST_F (TheProduct, WithoutAScreenItOffersNoEditorButItsEditorNeedsNone)
{
    const NoScreens noScreens;
    EXPECT_FALSE (frame->hasEditor());
    EXPECT_EQ (frame->createEditorIfNeeded(), nullptr);

    // One that is made all the same is built, laid out and painted.
    VRNXFrameGUI editor (*frame);
    // Setting the size lays the editor out, and the snapshot paints it into an image, for which no
    // window is needed.
    editor.setSize (400, 300);
    EXPECT_TRUE (editor.createComponentSnapshot (editor.getLocalBounds()).isValid());
}

} // namespace
} // namespace vrnx::test
