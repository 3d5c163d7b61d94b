/*
 * Checks regions, which are spans between two markers on a loop, together with their messages,
 * their XML, their lifetimes and their views. Positions are fractions of the loop, whose 1000
 * samples make 0.1 equal to 100 samples. The fixture listens to one region from 0.2 to 0.4 and
 * records its messages, which takeMessages hands over and clears. Views follow changes through
 * messages, so the tests deliver these before looking at components.
 */
#include "core/VRNXHistory.h"
#include "instrument/views/LoopGUI.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

struct ThousandSamples : Loop
{
    double getLength() const override { return 1000.0; }
};

void expectSpan (const Region& region, double start, double end)
{
    EXPECT_NEAR (region.getStartMarker().getPosition(), start, 1e-6);
    EXPECT_NEAR (region.getEndMarker().getPosition(), end, 1e-6);
}

struct Regions : testing::Test,
                 ClassMessageListener
{
    using Messages = std::vector<int>;

    // Listens once the region exists, so its creation leaves no message. The recorded messages are
    // declared before the loop and so outlive it.
    Regions() { region.addClassListener (this); }

    void classMessageReceived (ClassMessageBroadcaster*, int message) override { messages.push_back (message); }
    Messages takeMessages() { return std::exchange (messages, {}); }

    Messages messages;
    VRNXHistory history;
    ThousandSamples loop;
    Region& region = *loop.createRegion (0.2, 0.2);
};

TEST_F (Regions, TheMarkersBoundEachOtherAndKeepTheMinimumLength)
{
    expectSpan (Region(), 0.0, 1.0);

    // The start stops at the end marker, 0.4, and a negative length becomes 0. With a minimum of
    // 100 samples, a length of 0.05 becomes 0.1.
    region.setStart (0.8f, true);
    expectSpan (region, 0.4, 0.4);
    region.setLength (-0.3f, true);
    expectSpan (region, 0.4, 0.4);

    region.setMinimumLength (100);
    region.setLength (0.05f, true);
    expectSpan (region, 0.4, 0.5);
    EXPECT_EQ (region.getLengthInSamples(), 100);
}

TEST_F (Regions, AMoveForwardGoesAtMostOneLengthWithOneMessage)
{
    // The targets run in sequence from 0.2. From 0.0, a target of 0.9 is reached in steps of the
    // length, 0.2, 0.4, 0.6, and ends at 0.8, where the region touches the end of the loop.
    // Backwards, 0.8 to 0.1 is one move.
    for (const auto& [target, start] :
         { std::pair (0.3f, 0.3), std::pair (-0.1f, 0.0), std::pair (0.9f, 0.2), std::pair (0.9f, 0.4),
           std::pair (0.9f, 0.6), std::pair (0.9f, 0.8), std::pair (0.1f, 0.1) })
    {
        region.moveTo (target);
        expectSpan (region, start, start + 0.2);
        EXPECT_EQ (takeMessages(), Messages { Region::spanChanged });
    }
}

TEST_F (Regions, NoOperationSwallowsTheMessageOfALaterChange)
{
    region.setStartAndLength (0.25f, 0.5f, true);
    EXPECT_EQ (takeMessages(), Messages { Region::spanChanged });

    // These three set what is already there, so they must send nothing, and also must not leave
    // messages held back for the real changes that follow.
    region.setOwner (&loop);
    region.moveTo (0.25f);
    region.readXml (*region.createXml());
    EXPECT_EQ (takeMessages(), Messages {});

    region.setStart (0.125f, true);
    region.setStartAndLength (0.125f, 0.25f, true);
    region.getEndMarker().sendClassMessage (Marker::dragEnded);
    EXPECT_EQ (takeMessages(), (Messages { Region::spanChanged, Region::spanChanged, Region::dragEnded }));
}

TEST_F (Regions, ALoopStoresItsRegionsAndReadsNonsenseSafely)
{
    region.setStartAndLength (0.25f, 0.5f, true);
    auto xml = loop.createXml();
    EXPECT_TRUE (
        xml->isEquivalentTo (juce::parseXML (R"(<loop><region start="0.25" length="0.5"/></loop>)").get(), false));

    // The tag is in capitals and is still read as a region. Values that are not usable give the
    // whole loop, 0 to 1, also in a region that had another span before.
    const auto nonsense = juce::parseXML (R"(<REGION start="nan" length="1e300"/>)");
    xml->addChildElement (new juce::XmlElement (*nonsense));

    Loop restored;
    restored.readXml (*xml);
    ASSERT_EQ (restored.getRegions().size(), 2);
    expectSpan (*restored.getRegions()[0], 0.25, 0.75);
    expectSpan (*restored.getRegions()[1], 0.0, 1.0);

    region.readXml (*nonsense);
    expectSpan (region, 0.0, 1.0);
}

TEST_F (Regions, EitherOfALoopAndItsRegionMayGoFirst)
{
    auto shortLived = std::make_unique<ThousandSamples>();
    Region survivor (shortLived.get());
    shortLived->addRegion (&survivor);
    // The region now outlives its loop: it has no length in samples, and moving its start must not
    // reach for the loop.
    shortLived.reset();

    EXPECT_EQ (survivor.getLengthInSamples(), 0);
    survivor.setStart (0.5f, true);

    LoopGUI view (&loop);
    // This region dies at the end of the statement and has to take itself out of the loop, while
    // the view has not yet heard of it.
    loop.addRegion (std::make_unique<Region>().get());
    loop.removeRegion (&region, true);
    EXPECT_TRUE (loop.getRegions().isEmpty());

    view.setSize (100, 100);
    deliverMessages();
    EXPECT_EQ (view.getNumChildComponents(), 0);
}

TEST_F (Regions, ABorrowedMarkerStillLeavesItsLoopWhenItDies)
{
    auto start = std::make_unique<Marker>();
    loop.addMarker (start.get());
    // The region dies at once, but the marker it borrowed lives on in the loop until the test
    // deletes it.
    loop.addRegion (std::make_unique<Region> (start.get(), nullptr).get());

    start.reset();
    EXPECT_TRUE (loop.getMarkers().isEmpty());
}

TEST_F (Regions, OnlyTheBandsTakeTheMouseAndDraggingOneIsUndone)
{
    loop.setHistory (&history);
    loop.createRegion (0.6, 0.3);
    deliverMessages();

    LoopGUI view (&loop);
    view.setSize (500, 100);
    view.setVisible (true);

    const auto bandAt = [&] (int x, int y) { return dynamic_cast<RegionGUI*> (view.getComponentAt (x, y)); };
    // At 500 pixels the regions span 100 to 200 and 300 to 450. The first has its band at the top,
    // the second at the bottom, and elsewhere the mouse finds no region.
    EXPECT_EQ (bandAt (150, 50), nullptr);
    EXPECT_EQ (bandAt (150, 95), nullptr);
    EXPECT_EQ (bandAt (375, 5), nullptr);
    EXPECT_NE (bandAt (375, 95), nullptr);
    EXPECT_NE (dynamic_cast<RegionEndMarkerGUI*> (view.getComponentAt (195, 5)), nullptr);

    auto* band = bandAt (150, 5);
    ASSERT_NE (band, nullptr);
    // The points are relative to the band, so this moves 50 of 500 pixels, or 0.1. A single undo
    // takes back the whole drag.
    drag (*band, { 50, 5 }, { 100, 5 });
    deliverMessages();

    EXPECT_EQ (band->getBounds(), juce::Rectangle<int> (150, 0, 100, 100));
    EXPECT_EQ (messages.back(), Region::dragEnded);
    EXPECT_EQ (history.getUndoDescription(), "region change");

    history.undo();
    expectSpan (region, 0.2, 0.4);
    history.redo();
    expectSpan (region, 0.3, 0.5);

    region.setVisible (false);
    deliverMessages();
    drag (*band, { 50, 5 }, { 100, 5 });
    expectSpan (region, 0.3, 0.5);
}

} // namespace
} // namespace vrnx::test
