/*
 * Checks markers alone and in loops: what counts as a move, how a position relates to the samples
 * of the owner, snapping, storage as XML, undo, and the order in which listeners are told. The
 * parts come from partOf, which turns literal samples into audio data at a rate of 44100. Several
 * tests destroy an owner, a marker or a loop while something still refers to it, and expect the
 * rest to carry on.
 */
#include "instrument/markers/Loop.h"
#include "instrument/resources/AudioDataPart.h"
#include "support/Messages.h"

namespace vrnx::test
{
namespace
{

// The first channel sets the length, so there must be at least one channel, and no other may be
// longer than the first.
std::unique_ptr<AudioDataPart> partOf (const std::vector<std::vector<float>>& channels)
{
    auto samples = std::make_unique<PaddedSampleBuffer> ((int) channels.size(), (int) channels[0].size());

    for (size_t channel = 0; channel < channels.size(); ++channel)
        std::copy (channels[channel].begin(), channels[channel].end(),
                   samples->getView().getWritePointer ((int) channel));

    return std::make_unique<AudioDataPart> (std::move (samples), 44100.0);
}

struct MessageLog : ClassMessageListener
{
    void classMessageReceived (ClassMessageBroadcaster*, int message) override { messages.push_back (message); }

    std::vector<int> messages;
};

TEST (Markers, OnlyARealMoveIsAnnouncedAndOnlyClampingKeepsTheRange)
{
    Marker marker;
    MessageLog log;
    ChangeCounter changes (marker);
    marker.addClassListener (&log);

    // A new marker is at 0, so 0 is no move; -1 is clamped to 0 and is none either, and NaN is
    // refused.
    EXPECT_FALSE (marker.setPosition (0.0, true));
    EXPECT_FALSE (marker.setPosition (-1.0, true));
    EXPECT_FALSE (marker.setPosition (std::nan (""), true));
    EXPECT_EQ (changes.take(), 0);

    EXPECT_TRUE (marker.setPosition (1.5, true));
    EXPECT_EQ (marker.getPosition(), 1.0);
    // The same value is a move this time: without clamping the marker goes from 1.0 to 1.5.
    EXPECT_TRUE (marker.setPosition (1.5, false));
    EXPECT_EQ (marker.getPosition(), 1.5);
    // The two moves are counted as one change, while the log gets a message for each of them.
    EXPECT_EQ (changes.take(), 1);
    EXPECT_EQ (log.messages, std::vector<int> (2, Marker::positionChanged));
}

TEST (Markers, AbsolutePositionsFollowTheOwnerWhileItLives)
{
    auto part = partOf ({ std::vector<float> (44100) });
    Marker marker (part.get(), {});

    // The part has 44100 samples, and 11025 / 44100 = 0.25.
    marker.setAbsolutePosition (11025.0, true);
    EXPECT_EQ (marker.getPosition(), 0.25);
    EXPECT_EQ (marker.getAbsolutePosition(), 11025.0);

    part.reset();
    // Without the owner there is no length to convert with. The call changes nothing, and the
    // absolute position is just the relative one.
    marker.setAbsolutePosition (0.5, true);
    EXPECT_EQ (marker.getAbsolutePosition(), 0.25);
}

TEST (Markers, TheNearestZeroCrossingIsOneOfEveryChannel)
{
    const struct
    {
        // The result is the index of the first sample after the change of sign, and all channels
        // must cross there. In the fourth case the first channel changes at 2 and 6, but the
        // second only reaches zero at 6, so 6 it is. A position beyond the end, such as 1000 in
        // five samples, is allowed, and a lone zero is no crossing.
        std::vector<std::vector<float>> channels;
        int position, expected;
    } cases[] = {
        { { { 0.5f, -0.5f } }, 2, 1 },
        { { { 1, 1, -1, -1, -1, -1, -1, 1, 1 } }, 5, 2 },
        { { { 1, 1, -1, -1, -1, -1, -1, 1, 1 } }, 6, 7 },
        { { { 1, 1, -1, -1, -1, -1, 1, 1 }, { 1, 1, 1, 1, 1, 1, 0, 1 } }, 2, 6 },
        { { { 1, 1, -1, -1, -1 } }, 1000, 2 },
        { { { 1, 1, 1 } }, 1, AudioDataPart::noZeroCrossing },
        { { { 0 } }, 0, AudioDataPart::noZeroCrossing },
    };

    for (const auto& each : cases)
        EXPECT_EQ (partOf (each.channels)->findNearestZeroCrossing (each.position), each.expected) << &each - cases;
}

TEST (Markers, ASnapWithNothingToSnapToLeavesThePosition)
{
    // The only change of sign is at sample 6 of 8, which is 0.75. The level part has no crossing
    // and the empty loop no samples, so there 0.3 stays as it was set.
    const auto crossing = partOf ({ { 1, 1, 1, 1, 1, 1, -1, -1 } }), level = partOf ({ { 1, 1, 1 } });
    Loop empty;

    const std::pair<Part*, double> cases[] = { { crossing.get(), 0.75 }, { level.get(), 0.3 }, { &empty, 0.3 } };

    for (const auto& [owner, expected] : cases)
    {
        Marker marker (owner, {});
        // Has to be set before the move, because it is the move that snaps.
        marker.snaps = true;
        marker.setPosition (0.3, true);
        EXPECT_EQ (marker.getPosition(), expected);
    }
}

TEST (Markers, AreStoredAsMarkerWhateverTheirName)
{
    // One marker is named and the other is not, yet restored finds what saved wrote, since both go
    // by "marker" in the XML.
    Marker saved ("cue"), restored;
    saved.setPosition (0.4, true);

    juce::XmlElement parent ("parent");
    saved.writeToParent (parent, XmlFlags::hostState);
    restored.readFromParent (parent, XmlFlags::hostState, nullptr);

    ASSERT_NE (parent.getChildByName ("marker"), nullptr);
    EXPECT_EQ (parent.getFirstChildElement()->getStringAttribute ("type"), "marker");
    EXPECT_EQ (restored.getPosition(), 0.4);
    EXPECT_EQ (restored.getId(), saved.getId());
}

TEST (Markers, AChangeIsUndoneFromCopiesUntilTheMarkerIsGone)
{
    auto live = std::make_unique<Marker>();
    Marker before;
    before.setPosition (0.2, true);
    live->setPosition (0.7, true);

    CopyableUndoableAction<Marker> step (*live, before, *live);
    // The step holds copies, so this later change must not reach it: undo gives 0.2 and not 0.9.
    before.setPosition (0.9, true);

    EXPECT_TRUE (step.undo());
    EXPECT_EQ (live->getPosition(), 0.2);
    EXPECT_TRUE (step.perform());
    EXPECT_EQ (live->getPosition(), 0.7);

    live.reset();
    // With the marker gone, both directions report failure instead of touching it.
    EXPECT_FALSE (step.undo());
    EXPECT_FALSE (step.perform());
}

TEST (Loops, MarkersAndLoopsMayGoInEitherOrder)
{
    Loop first;
    auto second = std::make_unique<Loop>();
    auto brief = std::make_unique<Marker>();
    Marker lasting;

    first.addMarker (brief.get());
    // Adding a marker again has no effect, hence two markers and not three.
    first.addMarker (brief.get());
    first.addMarker (&lasting);
    EXPECT_EQ (first.getMarkers().size(), 2);

    brief.reset();
    // A marker belongs to one loop at a time, so this takes it out of the first. As brief left
    // when it was destroyed, the first is now empty.
    second->addMarker (&lasting);
    EXPECT_TRUE (first.getMarkers().isEmpty());
    EXPECT_EQ (lasting.getLoop(), second.get());

    // The loop must let go of an added marker without deleting it, for lasting is a local
    // variable.
    second.reset();
    EXPECT_EQ (lasting.getLoop(), nullptr);
}

TEST (Loops, ReadingAppendsMarkersInSinglePrecision)
{
    Loop loop, copy;
    // Tags match in any case and other elements are skipped, so three markers are read. 1e300 is
    // clamped to 1, and a marker without a position is at 0.
    loop.readXml (
        *juce::parseXML (R"(<loop><marker position="0.1"/><other/><MARKER position="1e300"/><marker/></loop>)"));
    copy.createMarker (0.5);
    // Reading keeps the marker at 0.5 that is already there and puts the three others after it.
    // 0.1 arrives as the nearest float, which is why 0.1f is expected below.
    copy.readXml (*loop.createXml());

    std::vector<double> positions;

    for (const auto* marker : copy.getMarkers())
        positions.push_back (marker->getPosition());

    EXPECT_EQ (positions, (std::vector<double> { 0.5, (double) 0.1f, 1.0, 0.0 }));
    EXPECT_EQ (copy.getMarkers().getLast()->getOwner(), &copy);

    copy.removeMarker (copy.getMarkers().getFirst(), true);
    EXPECT_EQ (copy.createXml ("cues")->getNumChildElements(), 3);
}

TEST (Loops, ListenersAreToldNewestFirstAndMayLeaveMeanwhile)
{
    struct Listener : LoopListener
    {
        void loopRangeChosen (double, double) override { told(); }
        void loopPositionChosen (double) override { told(); }

        std::function<void()> told;
    } older, newer;

    Loop loop;
    juce::String order;
    older.told = [&] { order += "older "; };
    newer.told = [&] { order += "newer "; };
    loop.addListener (&older);
    loop.addListener (&newer);

    loop.notifyPositionChosen (0.5);
    // From now on newer removes older in the middle of a notification. As older would be next, it
    // is not told any more, and order keeps the two entries of the first call.
    newer.told = [&] { loop.removeListener (&older); };
    loop.notifyRangeChosen (0.0, 1.0);

    EXPECT_EQ (order, "newer older ");
}

} // namespace
} // namespace vrnx::test
