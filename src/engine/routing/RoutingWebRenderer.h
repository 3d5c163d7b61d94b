#pragma once

#include "engine/routing/RenderBatch.h"
#include "engine/routing/RenderingThread.h"

namespace vrnx
{

/** Renders nodes block by block, each after all of its sources, in the calling thread or on worker threads.

    It does not own the nodes, and passes over one that has been deleted. startBlock and render are the audio thread's,
    inside the frame's audio lock; everything else is the message thread's.
*/
class RoutingWebRenderer : public juce::ChangeBroadcaster
{
public:
    using RenderOrder = std::vector<juce::WeakReference<RoutingNode>>;

    RoutingWebRenderer();
    ~RoutingWebRenderer() override;

    /** Empties the order. A subclass knows what to fill it with. */
    virtual void rebuildRenderOrder();

    RoutingNode::Nodes getRenderOrder() const;

    /** The group whose nodes are to be ordered. May be null. */
    void setOwnerGroup (RoutingNodeGroup*);
    RoutingNodeGroup* getOwnerGroup() const;

    /** While disabled, render does nothing. */
    void setEnabled (bool shouldRender);

    /** Starts one worker per processor core, or ends them all. */
    void createWorkerThreads (bool shouldUseWorkers);
    int getNumWorkers() const;

    /** Prepares every node for a block. The boundary ports are filled between this and render. */
    void startBlock (int numSamples);
    int getBlockSize() const { return blockSize; }

    /** Returns when every node has rendered. */
    void render();

    /** Renders the nodes that no other thread claims first. */
    void renderAllInThisThread();

    /** Appends batches that hold the nodes, each in a later batch than its sources or behind them in its chain.

        Nodes in or behind a cycle are left out.
    */
    virtual void partitionIntoChains (const RoutingNode::Nodes&, juce::OwnedArray<RenderBatch>& batches);

protected:
    /** Guards the order, the workers and the enabled flag. */
    juce::CriticalSection rendererLock;
    RenderOrder renderOrder;

private:
    friend class RenderBatch;

    static constexpr int maxBatches = 50000;

    bool canRender (size_t index) const;

    /** Gives the job to that many workers, and waits until all of them have done it. */
    void runOnWorkers (int numWorkers, const RenderingThread::Job&);

    juce::WeakReference<RoutingNodeGroup> ownerGroup;
    bool enabled = true;
    int blockSize = 0;
    std::atomic<size_t> nextToClaim { 0 }, numRendered { 0 };

    RenderingThread::Countdown busyWorkers;
    juce::OwnedArray<RenderingThread> workers;
};

} // namespace vrnx
