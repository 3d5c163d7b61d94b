/*
 * Renders a chain of source, middle and root and compares it with a tone formula, to see what
 * deleting, storing and resizing do to an audio connection. The fixture builds the chain afresh
 * for each test, so a gain on the first connection reaches the root as a plain factor. The matrix
 * tests at the end need no web and drive the gains, delays and stored form of the pins directly.
 */
#include "support/EditorStandIn.h"
#include "support/Mouse.h"
#include "support/Routing.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

struct AudioConnections : testing::Test,
                          TestWeb
{
    bool soundsWithGain (float gain)
    {
        // A source that is cut off from the root is not rendered, so its clock falls behind the
        // web's. Without this line the tone would come back out of step after an undo.
        source.time = time;
        return renderAndCompare (8, [gain] (int channel, int at) { return gain * toneAt (1, channel, at); }) == 0.0f;
    }

    void setGain (float gain)
    {
        for (int i = 0; i < 2; ++i)
            connection.getPins().getPin (i, i)->setGain (gain);
    }

    ToneNode& source = group.add (1);
    ToneNode& middle = group.add();
    AudioConnection& connection = group.link (source, middle);
    AudioConnection& onward = group.link (middle, root);
};

TEST_F (AudioConnections, UndoingTheDeletionOfAConnectionOrANodeRestoresTheSound)
{
    setGain (0.5f);

    // Losing any of the three breaks the single path to the root. Deleting middle also cuts both
    // connections, so its undo has to restore more than the node.
    for (auto* item : std::initializer_list<ListItem*> { &connection, &middle, &source })
    {
        history.beginNewTransaction();
        item->removeToTrash (true, &history);
        EXPECT_TRUE (soundsWithGain (0.0f));
        EXPECT_FALSE (web.getRenderOrder().contains (&source));

        history.undo();
        EXPECT_TRUE (soundsWithGain (0.5f));

        history.redo();
        EXPECT_TRUE (soundsWithGain (0.0f));

        history.undo();
        EXPECT_TRUE (soundsWithGain (0.5f));
        EXPECT_EQ (group.getConnections().getItem (0), &connection);
    }
}

TEST_F (AudioConnections, ANodeThatGoesForGoodLeavesNothingDangling)
{
    EXPECT_TRUE (soundsWithGain (1.0f));

    source.moveToList (nullptr, 0, false, nullptr);
    // From here on source is a dead reference, so soundsWithGain, which writes source.time, can no
    // longer be called. The test renders directly instead.
    delete &source;
    EXPECT_EQ (connection.getSourcePort(), nullptr);
    EXPECT_FALSE (connection.reattachNodes());
    EXPECT_TRUE (middle.getSourceNodes().isEmpty());
    EXPECT_EQ (renderAndCompare (8, [] (int, int) { return 0.0f; }), 0.0f);

    middle.removeToTrash (false, &history);
    EXPECT_EQ (root.input.getNumConnections(), 0);
    history.clearHistory();
    EXPECT_EQ (renderAndCompare (8, [] (int, int) { return 0.0f; }), 0.0f);
}

TEST_F (AudioConnections, AreRemovedFromTheirMenuOrWithAlt)
{
    EditorStandIn editor;
    juce::Component view;
    editor.addChildComponent (view);
    ScriptedUser user;
    user.menuChoice = "remove";

    connection.itemMenuRequested (mouseEvent (view));
    EXPECT_TRUE (soundsWithGain (1.0f));

    for (const auto modifiers : { rightButton, leftButton | juce::ModifierKeys::altModifier })
    {
        connection.itemMenuRequested (mouseEvent (view, {}, modifiers));
        EXPECT_TRUE (soundsWithGain (0.0f));
        EXPECT_EQ (editor.history.getUndoDescription(), "remove connection");

        editor.history.undo();
        EXPECT_TRUE (soundsWithGain (1.0f));
    }

    // Three requests lead to a single question: the right button opens the menu, while alt with
    // the left button removes at once.
    EXPECT_EQ (user.numQuestions, 1);
}

TEST_F (AudioConnections, StoreSettingsThatStayOutOfTheSound)
{
    setGain (0.25f);
    connection.setMuted (true);
    connection.getAmp().pan.setValue (0.5);

    auto element = connection.createXml();
    EXPECT_EQ (element->getStringAttribute ("sourceid"), source.output.getId().toString());
    EXPECT_EQ (element->getStringAttribute ("pan"), "0.50000000000000000000");

    element->removeAttribute ("volume");
    // Both connections now have a gain of 0.25, so the tone arrives at 0.25 * 0.25 = 0.0625. Mute
    // and pan are read back but do not scale it, and the ids in the element do not move the ends
    // of onward.
    onward.readXml (*element);

    EXPECT_TRUE (onward.isMuted());
    EXPECT_FALSE (onward.isSoloed());
    EXPECT_EQ (onward.getAmp().pan.getValue(), 0.5);
    EXPECT_EQ (onward.getAmp().volume.getValue(), 0.0);
    EXPECT_TRUE (soundsWithGain (0.0625f));
}

TEST_F (AudioConnections, FollowTheChannelsOfTheirPortsWhateverWasStored)
{
    PinToPinMatrix wide;
    wide.setSize (4, 4);
    connection.getPins().readXml (*wide.createXml());
    EXPECT_TRUE (soundsWithGain (1.0f));

    source.output.getBuffer().setSize (1, 0);
    source.refreshConnections();
    // Rows stand for target channels and columns for source channels: a source with one channel
    // leaves two rows of one pin, and channel 1 falls silent.
    EXPECT_EQ (connection.getPins().toString(), "1.00,\n0.00,\n");
    EXPECT_EQ (renderAndCompare (8, [] (int channel, int at) { return channel == 0 ? toneAt (1, 0, at) : 0.0f; }),
               0.0f);
}

TEST (PinMatrix, KeepsTheGainsOfPinsThatItShrinksPast)
{
    PinToPinMatrix matrix;
    matrix.setSize (2, 2);
    matrix.getPin (1, 0)->setGain (0.5f);
    matrix.setSize (1, 1);
    EXPECT_EQ (matrix.getActivePins().size(), 1);

    // The 0.5 at row 1, column 0 outlived the shrinking, while the new third column starts at
    // zero. Pins with a gain other than zero count as active: 1.00, 0.50 and 1.00 make three.
    matrix.setSize (2, 3);
    EXPECT_EQ (matrix.toString(), "1.00,0.00,0.00,\n0.50,1.00,0.00,\n");
    EXPECT_EQ (matrix.getActivePins().size(), 3);

    matrix.setSize (1, 1);
    matrix.resetToDiagonal();
    matrix.setSize (2, 2);
    EXPECT_EQ (matrix.toString(), "1.00,0.00,\n0.00,1.00,\n");
}

TEST (PinMatrix, ADelayLineIsEmptiedOnlyWhenTheGainPassesThroughZero)
{
    PinToPinMatrix matrix;
    matrix.setSize (1, 1);
    matrix.setDelay (1);
    auto& pin = *matrix.getPin (0, 0);

    const auto pass = [&] (float sample)
    {
        pin.write (&sample, &sample, 1);
        return sample;
    };

    EXPECT_EQ (pass (4.0f), 0.0f);
    // The delayed 4 comes out as 2, so the gain is applied on leaving the delay line and the
    // waiting sample survives the change.
    pin.setGain (0.5f);
    EXPECT_EQ (pass (4.0f), 2.0f);
    pin.setGain (0.0f);
    pin.setGain (0.5f);
    EXPECT_EQ (pass (4.0f), 0.0f);
}

TEST (PinMatrix, ADamagedElementChangesNothing)
{
    const auto encode = [] (std::vector<float> gains)
    { return juce::MemoryBlock (gains.data(), gains.size() * sizeof (float)).toBase64Encoding(); };

    const auto read = [] (int rows, int columns, const juce::String& text)
    {
        juce::XmlElement element ("pins");
        element.setAttribute ("rows", rows);
        element.setAttribute ("cols", columns);
        element.addTextElement (text);

        PinToPinMatrix matrix;
        matrix.setSize (1, 1);
        matrix.readXml (element);
        return matrix.toString();
    };

    const auto four = encode ({ 1, 2, 3, 4 });
    EXPECT_EQ (read (2, 2, four), "1.00,2.00,\n3.00,4.00,\n");

    // The sizes fail in different ways: -2 * -2 gives the right count of 4, 65536 * 65536 is 2^32
    // and overflows a 32-bit int, and 2 x 3 needs 24 bytes where 16 are stored. NaN comes in the
    // right size, so its value has to be checked. Refusal shows as the untouched 1 x 1 matrix that
    // read starts from.
    const std::tuple<int, int, juce::String> damaged[] = {
        { -2, -2, four },
        { 65536, 65536, four },
        { 2, 3, four },
        { 2, 2, "" },
        { 2, 2, four.dropLastCharacters (4) },
        { 2, 2, "-16.AAAA" },
        { 2, 2, "2000000000.AAAA" },
        { 1, 1, encode ({ std::numeric_limits<float>::quiet_NaN() }) },
    };

    for (const auto& [rows, columns, text] : damaged)
        EXPECT_EQ (read (rows, columns, text), "1.00,\n") << rows << " x " << columns << ": " << text;
}

} // namespace
} // namespace vrnx::test
