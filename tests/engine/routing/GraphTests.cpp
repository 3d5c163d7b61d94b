/*
 * Renders whole webs and compares them sample by sample with sums worked out separately, with and
 * without worker threads. RandomWeb builds a seeded web, shuffles its gains and delays, and then
 * finds the expected sound by walking the feeds back from the root. The other tests use small
 * fixed webs for latency, shared memory, a delay that runs out and the split into batches.
 */
#include "support/AllocationCounter.h"
#include "support/Routing.h"

#include <gtest/gtest.h>

#include <map>

namespace vrnx::test
{
namespace
{

/** A random web without cycles, which also knows, by plain summing, how it should sound. */
class RandomWeb : public TestWeb
{
public:
    explicit RandomWeb (int seed) : random (seed)
    {
        const auto numNodes = 2 + random.nextInt (8);

        for (int i = 0; i < numNodes; ++i)
            addNode();

        vertices.push_back ({ &root, 0, {} });

        // Links run from a lower index to a higher one, so no cycle can arise. The second
        // condition always joins the last added node to the root: with 3 added nodes the root has
        // index 3, and 2 -> 3 is certain.
        for (size_t target = 1; target < vertices.size(); ++target)
            for (size_t source = 0; source < target; ++source)
                if (random.nextInt (5) < 2 || (source + 1 == target && target + 1 == vertices.size()))
                    vertices[target].feeds.push_back (
                        { source, &group.link (*vertices[source].node, *vertices[target].node) });

        // Only now, because each new connection aligns the delays of its siblings.
        for (const auto& vertex : vertices)
            for (const auto& feed : vertex.feeds)
                shufflePins (feed.connection->getPins());
    }

    float renderAndCompare (int numSamples)
    {
        return TestWeb::renderAndCompare (numSamples, [this] (int channel, int at)
                                          { return (float) expectedAt (vertices.size() - 1, channel, at); });
    }

private:
    struct Feed
    {
        size_t source;
        AudioConnection* connection;
    };

    struct Vertex
    {
        RoutingNode* node;
        int tone;
        std::vector<Feed> feeds;
    };

    void addNode()
    {
        const auto tone = random.nextInt (4);

        if (tone == 0)
            vertices.push_back ({ &group.addTransport (TransportDirection::groupInput), 0, {} });
        else
            vertices.push_back ({ &group.add (tone), tone, {} });
    }

    void shufflePins (PinToPinMatrix& pins)
    {
        for (int i = 0; i < 4; ++i)
        {
            const float gains[] = { 0.0f, 1.0f, random.nextFloat() - 0.5f };
            auto& pin = *pins.getPin (i / 2, i % 2);
            pin.setGain (gains[random.nextInt (3)]);
            pin.setDelay (random.nextBool() ? 0 : random.nextInt (20));
        }
    }

    double expectedAt (size_t vertex, int channel, int at)
    {
        if (at < 0)
            return 0.0;

        // Results are kept per vertex, channel and time, and stay valid because the pins do not
        // change after construction. The recursion goes to lower vertices and adds keys meanwhile;
        // entry stays usable, since inserting into a std::map does not invalidate iterators.
        const auto [entry, isNew] =
            known.try_emplace ({ vertex, channel, at }, toneAt (vertices[vertex].tone, channel, at));

        if (isNew)
        {
            for (const auto& feed : vertices[vertex].feeds)
            {
                for (int column = 0; column < 2; ++column)
                {
                    const auto& pin = *feed.connection->getPins().getPin (channel, column);
                    // With a gain of 0.5 and a delay of 3, sample 10 takes half of the source's
                    // sample 7.
                    entry->second += pin.getGain() * expectedAt (feed.source, column, at - pin.getDelay());
                }
            }
        }

        return entry->second;
    }

    juce::Random random;
    std::vector<Vertex> vertices;
    std::map<std::tuple<size_t, int, int>, double> known;
};

// Expected sums are kept in double and rendered samples in float, so random gains leave a small
// difference.
constexpr float rounding = 1.0e-4f;

TEST (RoutingGraphs, RandomWebsSoundLikeThePlainSumAndStopAllocating)
{
    for (int seed = 1; seed <= 100; ++seed)
    {
        RandomWeb graph (seed);

        for (const auto numSamples : { 7, 0, 1, 33, 16 })
            ASSERT_LT (graph.renderAndCompare (numSamples), rounding) << "seed " << seed;

        const auto renderBlock = [&]
        {
            // 33 is the largest block rendered above, so the buffers have already grown to the
            // size needed.
            graph.web.startBlock (33);
            graph.web.render();
        };

        ASSERT_EQ (countAllocations (renderBlock), 0) << "seed " << seed;
    }
}

TEST (RoutingGraphs, ADiamondOfUnequalLatenciesArrivesTogether)
{
    TestWeb graph;
    auto &source = graph.group.add (1), &slow = graph.group.add (0, 5), &quick = graph.group.add (0, 2);

    for (auto* branch : { &quick, &slow })
    {
        graph.group.link (source, *branch);
        graph.group.link (*branch, graph.root);
    }

    // The quick branch has to wait 5 - 2 = 3 samples for the slow one, so that both copies of the
    // tone add up to twice its level at t - 5.
    EXPECT_EQ (graph.root.getTotalLatencySamples(), 5);

    for (const auto numSamples : { 2, 9, 4 })
        EXPECT_EQ (graph.renderAndCompare (numSamples, [] (int ch, int t) { return 2 * toneAt (1, ch, t - 5); }), 0.0f);
}

TEST (RoutingGraphs, OnlyTheLastReaderTakesTheSourcesMemory)
{
    TestWeb graph;
    auto &source = graph.group.add (1), &branch = graph.group.add();
    const auto memoryOf = [] (const AudioPort& port) { return port.getBuffer().getChannel (0).getData(); };

    graph.group.link (source, branch);
    graph.group.link (branch, graph.root);
    graph.renderAndCompare (8, [] (int, int) { return 0.0f; });
    EXPECT_EQ (memoryOf (branch.input), memoryOf (source.output));

    // With a second reader, branch has to leave the source's samples intact for the root, which
    // comes later and takes over the memory. The root's channel then counts branch and source as
    // its two writers.
    graph.group.link (source, graph.root);
    graph.renderAndCompare (8, [] (int, int) { return 0.0f; });
    EXPECT_NE (memoryOf (branch.input), memoryOf (source.output));
    EXPECT_EQ (memoryOf (graph.root.input), memoryOf (source.output));
    EXPECT_EQ (graph.root.input.getBuffer().getChannel (0).getNumWriters(), 2);
}

TEST (RoutingGraphs, ASourceThatStopsWritingIsSilentOnceItsDelayHasRunOut)
{
    TestWeb graph;
    auto& source = graph.group.add (1);
    graph.group.link (source, graph.root).setDelay (3);
    const auto expected = [] (int channel, int time) { return time - 3 < 8 ? toneAt (1, channel, time - 3) : 0.0f; };

    EXPECT_EQ (graph.renderAndCompare (8, expected), 0.0f);
    source.writes = false;
    // This block covers times 8 to 15: samples 5, 6 and 7 of the source still arrive at 8, 9 and
    // 10, and then the delay line has run out.
    EXPECT_EQ (graph.renderAndCompare (8, expected), 0.0f);
    EXPECT_EQ (graph.renderAndCompare (8, expected), 0.0f);
}

TEST (RoutingThreads, WorkersGiveTheSameSoundAsTheCallingThread)
{
    for (int seed = 1; seed <= 8; ++seed)
    {
        RandomWeb graph (seed);

        // Switching the workers off and on again within one web also checks that they can stop and
        // start between blocks.
        for (const auto useWorkers : { true, false, true })
        {
            graph.web.createWorkerThreads (useWorkers);
            ASSERT_EQ (graph.web.getNumWorkers(), useWorkers ? juce::SystemStats::getNumCpus() : 0);

            for (const auto numSamples : { 64, 0, 17 })
                ASSERT_LT (graph.renderAndCompare (numSamples), rounding) << "seed " << seed;
        }
    }
}

TEST (RoutingThreads, BatchesRenderEveryNodeOnceOnTheWorkers)
{
    TestWeb graph;

    for (int tone = 1; tone <= 12; ++tone)
        graph.group.link (graph.group.add (tone), graph.root);

    juce::OwnedArray<RenderBatch> batches;
    graph.web.partitionIntoChains (graph.web.getRenderOrder(), batches);
    graph.web.createWorkerThreads (true);
    graph.web.startBlock (16);

    // The batches are rendered in order without web.render(), so the root's twelve sources have to
    // be finished when the batch before it returns.
    for (auto* batch : batches)
        batch->render();

    for (const auto* node : graph.web.getRenderOrder())
        EXPECT_EQ (node->getRenderCounter(), -1);

    EXPECT_EQ (graph.root.input.getBuffer().getChannel (0).getNumWriters(), 12);
}

TEST (RoutingThreads, ACoreBeyondTheMaskIsLeftToTheSystem)
{
    EXPECT_EQ (RenderingThread::getAffinityMaskFor (31), 0x80000000u);
    // Core 31 has the top bit of the 32-bit mask; core 32 has no bit, and shifting by the full
    // width would be undefined in C++.
    EXPECT_EQ (RenderingThread::getAffinityMaskFor (32), 0u);
}

} // namespace
} // namespace vrnx::test
