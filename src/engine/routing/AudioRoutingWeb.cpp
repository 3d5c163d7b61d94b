#include "engine/routing/AudioRoutingWeb.h"

#include "core/Backwards.h"
#include "engine/routing/groups/RoutingNodeGroup.h"

namespace vrnx
{

namespace
{

using Nodes = RoutingNode::Nodes;

void beginSort (const Nodes& rendered, const Nodes& set)
{
    // The set need not hold all the nodes that render, nor all that these would write into.
    auto concerned = set;

    for (auto* node : rendered)
    {
        concerned.addIfNotAlreadyThere (node);

        for (auto* target : node->getTargetNodes())
            concerned.addIfNotAlreadyThere (target);
    }

    for (auto* node : backwards (concerned))
        node->beginSort (rendered.contains (node));
}

/** Removes the last node whose sources all have their places. Null if there is none. */
RoutingNode* takeNext (Nodes& unplaced)
{
    for (int i = unplaced.size(); --i >= 0;)
        if (unplaced[i]->getSortCounter() <= 0)
            return unplaced.removeAndReturn (i);

    return nullptr;
}

} // namespace

void AudioRoutingWeb::rebuildRenderOrder()
{
    const juce::ScopedLock lock (rendererLock);
    Nodes set;

    if (const auto* group = getOwnerGroup())
        group->collectAllNodes (set);

    buildRenderOrder (renderOrder, root, set);
}

void AudioRoutingWeb::buildRenderOrder (RenderOrder& order, RoutingNode* root, const Nodes& set)
{
    order.clear();

    if (root == nullptr)
        return;

    Nodes unplaced;
    root->collectUpstream (unplaced, root);
    unplaced.add (root);
    beginSort (unplaced, set);

    while (auto* node = takeNext (unplaced))
    {
        node->releaseSortDependents();
        order.emplace_back (node);
    }

    // What a cycle kept out of the order is never prepared for a block, so nothing may be transferred into it.
    for (auto* node : unplaced)
        node->beginSort (false);
}

} // namespace vrnx
