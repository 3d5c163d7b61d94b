#pragma once

#include "engine/routing/RoutingNode.h"

namespace vrnx
{

class RoutingWebRenderer;

/** Chains of nodes that do not depend on each other, as RoutingWebRenderer::partitionIntoChains finds them.

    The renderer itself goes by its render order, and never by batches. A batch holds for as long as its renderer lives
    and the web stays as it is.
*/
class RenderBatch
{
public:
    explicit RenderBatch (RoutingWebRenderer& owner) : renderer (owner) {}

    void addChain (const RoutingNode::Nodes& chain) { chains.push_back (chain); }
    const std::vector<RoutingNode::Nodes>& getChains() const { return chains; }

    /** Renders the chains side by side, on no more workers than there are chains, and returns when they are done. */
    void render();

private:
    void renderUnclaimedChains();

    RoutingWebRenderer& renderer;
    std::vector<RoutingNode::Nodes> chains;
    std::atomic<int> numUnclaimed { 0 };
};

} // namespace vrnx
