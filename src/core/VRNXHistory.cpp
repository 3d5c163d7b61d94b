/*
 * Sets up an undo history and its trash, and routes edits to the history of the nearest
 * HistorySource above a component.
 */
#include "core/VRNXHistory.h"

#include "core/HistorySource.h"
#include "core/Supplier.h"

namespace vrnx
{

// A shared lock is held by reference, so it must outlive the history.
VRNXHistory::VRNXHistory (juce::CriticalSection* sharedLock)
    : juce::UndoManager (maxUnitsKept, minTransactionsKept),
      lock (sharedLock != nullptr ? *sharedLock : ownLock)
{
}

VRNXHistory::~VRNXHistory() = default;

void VRNXHistory::clearHistory()
{
    // The steps go first, while any trashed item they point to still exists.
    clearUndoHistory();
    trash.deleteAllItems();
}

VRNXHistory* VRNXHistory::findForComponent (const juce::Component* component)
{
    auto* source = findSupplier<HistorySource> (component);
    return source != nullptr ? source->getHistory() : nullptr;
}

VRNXHistory* VRNXHistory::beginTransactionFor (const juce::String& name, const juce::Component* where)
{
    auto* history = findForComponent (where);

    if (history != nullptr)
        history->beginNewTransaction (name);

    return history;
}

bool VRNXHistory::performFor (std::unique_ptr<juce::UndoableAction> action, const juce::Component* where)
{
    if (auto* history = findForComponent (where))
        return history->perform (action.release());

    action->perform();
    return false;
}

} // namespace vrnx
