/*
 * Keeps a graph of gains in which links are held at both ends as plain pointers, so both ends must
 * change together. A change to a factor, a switch or a link recomputes the chain and then passes
 * down to its children.
 */
#include "engine/fx/FactorChain.h"

#include "core/Backwards.h"

namespace vrnx
{

FactorChain::~FactorChain()
{
    for (auto* parent : parents)
        parent->children.removeFirstMatchingValue (this);

    // Each removeParent call also takes the child out of this list, which is what ends the loop.
    while (! children.isEmpty())
        children.getLast()->removeParent (*this);
}

void FactorChain::setFactor (float newFactor)
{
    ownFactor = newFactor;
    recompute();
}

void FactorChain::setEnabled (bool shouldBeEnabled)
{
    enabled = shouldBeEnabled;
    recompute();
}

bool FactorChain::addParent (FactorChain& parent)
{
    // A chain depends on itself too, so it cannot become its own parent. A cycle would make
    // recompute recurse without end.
    if (parent.dependsOn (*this))
        return false;

    parents.addIfNotAlreadyThere (&parent);
    parent.children.addIfNotAlreadyThere (this);
    recompute();
    return true;
}

void FactorChain::removeParent (FactorChain& parent)
{
    parents.removeFirstMatchingValue (&parent);
    parent.children.removeFirstMatchingValue (this);
    recompute();
}

bool FactorChain::dependsOn (const FactorChain& other) const
{
    return this == &other
           || std::any_of (parents.begin(), parents.end(), [&] (auto* parent) { return parent->dependsOn (other); });
}

void FactorChain::recompute()
{
    // With an own factor of 0.5, an enabled parent at 0.8 and a disabled one at 0.1, the result is
    // 0.5 * 0.8 = 0.4.
    effectiveFactor = ownFactor;

    for (const auto* parent : backwards (parents))
        if (parent->enabled)
            effectiveFactor *= parent->effectiveFactor;

    // The children read this chain's effective factor, so it must be final by now.
    for (auto* child : backwards (children))
        child->recompute();

    sendChangeMessage();
}

} // namespace vrnx
