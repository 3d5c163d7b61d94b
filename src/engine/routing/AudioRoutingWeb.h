#pragma once

#include "engine/routing/RoutingWebRenderer.h"

namespace vrnx
{

/** The renderer of a root node and of everything that feeds it. */
class AudioRoutingWeb : public RoutingWebRenderer
{
public:
    explicit AudioRoutingWeb (RoutingNode* rootNode = nullptr) : root (rootNode) {}

    /** Takes effect with the next rebuildRenderOrder. */
    void setRoot (RoutingNode* newRoot) { root = newRoot; }
    RoutingNode* getRoot() const { return root; }

    /** Without a root, the order is empty. */
    void rebuildRenderOrder() override;

    /** Lists the root and all that feeds it, each node after its sources. Nodes in or behind a cycle are left out.

        The other nodes of the set learn that they are not rendered.
    */
    static void buildRenderOrder (RenderOrder& order, RoutingNode* root, const RoutingNode::Nodes& set);

private:
    juce::WeakReference<RoutingNode> root;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioRoutingWeb)
};

} // namespace vrnx
