#pragma once

#include "core/Object.h"

#include <juce_data_structures/juce_data_structures.h>

namespace vrnx
{

/** An object that can take on the state of another of its class, which is how a change of it is undone. */
template <typename Class>
class CopyableObject : public virtual Object
{
public:
    virtual void copyFrom (const Class& other) = 0;

    virtual void afterUndo() {}
    virtual void afterRedo() {}
};

/** The undo step of a CopyableObject: keeps a copy from before the change and one from after it.

    The class needs a default constructor, and must be weak-referenceable. The step fails once the object is gone.
*/
template <typename Class>
class CopyableUndoableAction : public juce::UndoableAction
{
public:
    CopyableUndoableAction (Class& liveObject, const Class& stateBefore, const Class& stateAfter) : live (&liveObject)
    {
        before.copyFrom (stateBefore);
        after.copyFrom (stateAfter);
    }

    bool perform() override
    {
        if (live == nullptr)
            return false;

        live->copyFrom (after);
        live->afterRedo();
        return true;
    }

    bool undo() override
    {
        if (live == nullptr)
            return false;

        live->copyFrom (before);
        live->afterUndo();
        return true;
    }

private:
    juce::WeakReference<Class> live;
    Class before, after;
};

} // namespace vrnx
