#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

/** A gain in a network of gains: its effective factor is its own times that of every enabled parent.

    It sends a change message whenever it has recomputed, and leaves the network when it is deleted. Message thread
    only.
*/
class FactorChain : public juce::ChangeBroadcaster
{
public:
    FactorChain() = default;
    ~FactorChain() override;

    void setFactor (float newFactor);
    float getEffectiveFactor() const { return effectiveFactor; }

    /** A disabled chain keeps its effective factor, but its children no longer take it in. */
    void setEnabled (bool shouldBeEnabled);

    /** A link that would close a cycle is refused, giving false. */
    bool addParent (FactorChain&);
    void removeParent (FactorChain&);

private:
    bool dependsOn (const FactorChain&) const;
    void recompute();

    juce::Array<FactorChain*> parents, children;
    float ownFactor = 1.0f, effectiveFactor = 1.0f;
    bool enabled = true;

    JUCE_DECLARE_NON_COPYABLE (FactorChain)
};

} // namespace vrnx
