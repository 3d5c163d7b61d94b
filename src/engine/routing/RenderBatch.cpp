/*
 * Lets the renderer's workers draw chains from a shared counter, or renders them on the calling
 * thread if there are no workers.
 */
#include "engine/routing/RenderBatch.h"

#include "engine/routing/RoutingWebRenderer.h"

namespace vrnx
{

void RenderBatch::render()
{
    const juce::ScopedLock lock (renderer.rendererLock);
    const auto numChains = (int) chains.size();
    numUnclaimed = numChains;

    if (const auto numWorkers = std::min (numChains, renderer.workers.size()); numWorkers > 0)
        renderer.runOnWorkers (numWorkers, [this] { renderUnclaimedChains(); });
    else
        renderUnclaimedChains();
}

void RenderBatch::renderUnclaimedChains()
{
    // Each decrement gives an index to one thread only: of 3 chains, 2, 1 and 0 are handed out,
    // and -1 ends the loop.
    for (auto index = --numUnclaimed; index >= 0; index = --numUnclaimed)
        for (auto* node : chains[(size_t) index])
            node->renderUnderLock();
}

} // namespace vrnx
