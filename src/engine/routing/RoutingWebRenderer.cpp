/*
 * A block is rendered in two steps: startBlock resets the shared counters and prepares the nodes,
 * then render has the calling thread or the workers claim nodes from renderOrder by moving one
 * atomic index forward. Without a new startBlock, a second render finds that index at the end and
 * renders nothing. Both steps hold rendererLock, as do changes to the order, the workers and the
 * enabled flag. Separately, partitionIntoChains sorts nodes into batches by repeatedly picking a
 * node with no unfinished source and following its chain.
 */
#include "engine/routing/RoutingWebRenderer.h"

#include "core/Backwards.h"
#include "engine/routing/groups/RoutingNodeGroup.h"

namespace vrnx
{

namespace
{

using Nodes = RoutingNode::Nodes;

/** The last remaining node that waits neither for another remaining one nor for one of the batch being filled. */
RoutingNode* findChainStart (const Nodes& remaining, const Nodes& pending)
{
    // Pending nodes have already left the remaining ones. Without the second test, a node could
    // join the same batch as its source, in a different chain.
    const auto isUnfinished = [&] (RoutingNode* node) { return remaining.contains (node) || pending.contains (node); };

    for (auto* node : backwards (remaining))
        if (std::none_of (node->getSourceNodes().begin(), node->getSourceNodes().end(), isUnfinished))
            return node;

    return nullptr;
}

Nodes takeChain (RoutingNode& start, Nodes& remaining)
{
    Nodes chain;

    // The removal is also the end test. If the chain cannot go on, node stays the same, the next
    // removal finds nothing and the loop ends. A ring of chain links ends the same way.
    for (auto* node = &start; remaining.removeAllInstancesOf (node) > 0;)
    {
        chain.add (node);

        if (auto* target = node->getSingleTarget(); node->isChainLink() && target != nullptr && target->isChainLink())
            node = target;
    }

    return chain;
}

} // namespace

RoutingWebRenderer::RoutingWebRenderer() = default;
RoutingWebRenderer::~RoutingWebRenderer() = default;

void RoutingWebRenderer::rebuildRenderOrder()
{
    const juce::ScopedLock lock (rendererLock);
    renderOrder.clear();
}

Nodes RoutingWebRenderer::getRenderOrder() const
{
    const juce::ScopedLock lock (rendererLock);
    Nodes nodes;

    for (const auto& node : renderOrder)
        if (node != nullptr)
            nodes.add (node);

    return nodes;
}

void RoutingWebRenderer::setOwnerGroup (RoutingNodeGroup* group)
{
    ownerGroup = group;
}

RoutingNodeGroup* RoutingWebRenderer::getOwnerGroup() const
{
    return ownerGroup;
}

void RoutingWebRenderer::setEnabled (bool shouldRender)
{
    // Render holds this lock for a whole block, so disabling waits for a block in progress to
    // finish.
    const juce::ScopedLock lock (rendererLock);
    enabled = shouldRender;
}

void RoutingWebRenderer::createWorkerThreads (bool shouldUseWorkers)
{
    const juce::ScopedLock lock (rendererLock);
    // The lock keeps a worker from being deleted in the middle of a job. If no new worker starts,
    // the list stays empty and render does the work in its own thread.
    workers.clear();

    if (! shouldUseWorkers)
        return;

    // A block would wait for ever for a worker that the system refused to start.
    for (int core = 0; core < juce::SystemStats::getNumCpus(); ++core)
        if (auto worker = std::make_unique<RenderingThread> (core, busyWorkers); worker->isThreadRunning())
            workers.add (std::move (worker));
}

int RoutingWebRenderer::getNumWorkers() const
{
    const juce::ScopedLock lock (rendererLock);
    return workers.size();
}

void RoutingWebRenderer::startBlock (int numSamples)
{
    const juce::ScopedLock lock (rendererLock);

    // Workers are woken after this, and that is what publishes the values to them.
    nextToClaim.store (0, std::memory_order_relaxed);
    numRendered.store (0, std::memory_order_relaxed);
    blockSize = numSamples;

    for (const auto& node : backwards (renderOrder))
        if (node != nullptr)
            node->prepareBlock (numSamples);
}

void RoutingWebRenderer::render()
{
    const juce::ScopedLock lock (rendererLock);

    if (! enabled)
        return;

    // Workers read renderOrder without taking rendererLock, because this thread holds it until
    // they are done. Taking it in the job would deadlock.
    if (workers.isEmpty())
        renderAllInThisThread();
    else
        runOnWorkers (workers.size(), [this] { renderAllInThisThread(); });
}

void RoutingWebRenderer::renderAllInThisThread()
{
    // Nodes are claimed strictly in order, so one that is not ready holds back those behind it. If
    // two threads both read index 3, one moves it to 4 and renders node 3; the other fails the
    // exchange and loads the index again.
    for (auto index = nextToClaim.load(); index < renderOrder.size(); index = nextToClaim.load())
    {
        if (! canRender (index))
        {
            juce::Thread::yield();
        }
        else if (nextToClaim.compare_exchange_strong (index, index + 1))
        {
            if (auto* node = renderOrder[index].get())
                node->renderUnderLock();

            // Deleted nodes count too, or numRendered could never catch up with the index that
            // canRender compares it to.
            ++numRendered;
        }
    }
}

bool RoutingWebRenderer::canRender (size_t index) const
{
    // Once all earlier nodes are done, no more waiting can help: an order that is out of date must not hang the host.
    const auto* node = renderOrder[index].get();
    return node == nullptr || node->getRenderCounter() == 0 || numRendered == index;
}

void RoutingWebRenderer::runOnWorkers (int numWorkers, const RenderingThread::Job& job)
{
    // The count is set before the first worker is woken, since a quick one may finish while others
    // are still being given the job.
    busyWorkers.start (numWorkers);

    for (int i = 0; i < numWorkers; ++i)
        workers.getUnchecked (i)->perform (job);

    busyWorkers.waitUntilDone();
}

void RoutingWebRenderer::partitionIntoChains (const Nodes& nodes, juce::OwnedArray<RenderBatch>& batches)
{
    Nodes remaining (nodes), pending;
    batches.add (std::make_unique<RenderBatch> (*this));

    // Suppose S feeds X and Y, which both feed M, and none is a chain link. S fills the first
    // batch, X and Y become two chains in the second, and M goes into the third.
    while (! remaining.isEmpty() && batches.size() <= maxBatches)
    {
        if (auto* start = findChainStart (remaining, pending))
        {
            const auto chain = takeChain (*start, remaining);
            pending.addArray (chain);
            batches.getLast()->addChain (chain);
        }
        else if (pending.isEmpty())
        {
            // With nothing pending, closing the batch would free no further node, so the rest is
            // in or behind a cycle. The last batch may be left empty.
            return;
        }
        else
        {
            pending.clearQuick();
            batches.add (std::make_unique<RenderBatch> (*this));
        }
    }
}

} // namespace vrnx
