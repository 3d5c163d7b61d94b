#pragma once

#include "core/OwnedList.h"

namespace vrnx
{

/** Keeps deleted items alive, so that undo can bring them back. */
class TrashList : public OwnedList<ListItem>
{
public:
    static bool isTrash (const List* list) { return dynamic_cast<const TrashList*> (list) != nullptr; }

    using OwnedList::deleteAllItems;
};

/** The undo history of one plug-in instance, with the trash that its deletions go to.

    It takes no lock itself: whoever edits, undoes or redoes holds the one that getLock returns.
*/
class VRNXHistory : public juce::UndoManager
{
public:
    /** Without a lock, the history uses one of its own. */
    explicit VRNXHistory (juce::CriticalSection* sharedLock = nullptr);
    ~VRNXHistory() override;

    juce::CriticalSection& getLock() { return lock; }
    TrashList& getTrashList() { return trash; }

    /** Forgets every step, and deletes what is in the trash. */
    void clearHistory();

    /** Null unless the undo manager is a history. */
    static VRNXHistory* from (juce::UndoManager* manager) { return dynamic_cast<VRNXHistory*> (manager); }

    /** The history of the nearest HistorySource above the component, or null. */
    static VRNXHistory* findForComponent (const juce::Component*);

    /** Begins a transaction in the component's history, if it has one, and returns that history. */
    static VRNXHistory* beginTransactionFor (const juce::String& name, const juce::Component* where);

    /** Performs the action through the component's history. Without one it is performed unrecorded, giving false. */
    static bool performFor (std::unique_ptr<juce::UndoableAction>, const juce::Component* where);

private:
    static constexpr int maxUnitsKept = 30000;
    static constexpr int minTransactionsKept = 30;

    juce::CriticalSection ownLock;
    juce::CriticalSection& lock;
    TrashList trash;

    JUCE_DECLARE_WEAK_REFERENCEABLE (VRNXHistory)
};

} // namespace vrnx
