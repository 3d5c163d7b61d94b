#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

class MuteSoloItem;

/** Decides which of its items are audible: the soloed ones if there are any, else those that are not muted.

    It does not own them; they join and leave through MuteSoloItem::setMuteSoloSet. Message thread only.
*/
class MuteSoloSet : public juce::AsyncUpdater
{
public:
    /** Evaluates the set. Call it directly for an answer at once. */
    void handleAsyncUpdate() override;

protected:
    /** Called after each evaluation, with the items in the reverse of the order in which they joined. */
    virtual void audibleSetChanged (const juce::Array<MuteSoloItem*>& /*audibleItems*/) {}

    /** For a subclass that deletes the items with itself, and must not be evaluated while it does. */
    void dismissMembers();

private:
    friend class MuteSoloItem;

    juce::Array<MuteSoloItem*> members;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MuteSoloSet)
};

} // namespace vrnx
