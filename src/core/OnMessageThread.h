#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

/** Does what only the message thread may do, such as signing a listener on with a change broadcaster: at once on the
    message thread, or where it is held; elsewhere when the message thread next gets to it, if the owner is still there.

    A host may make an instance on any thread, also while its message thread waits for that very thread, so the maker
    never waits for it. A change message sent before the message thread gets there reaches only the listeners that it
    finds. The owner is weak-referenceable.
*/
template <typename Owner, typename Action>
void onMessageThread (Owner& owner, Action action)
{
    if (juce::MessageManager::existsAndIsLockedByCurrentThread())
    {
        action (owner);
        return;
    }

    juce::MessageManager::callAsync (
        [alive = juce::WeakReference<Owner> (&owner), action]
        {
            if (auto* stillThere = alive.get())
                action (*stillThere);
        });
}

} // namespace vrnx
