#pragma once

#include "core/VRNXHistory.h"

#include <optional>

namespace vrnx
{

/** Holds a history's lock for the length of an edit, and begins a transaction if it is given a name for one.

    For edits that follow a menu, across which the caller could not hold the lock. Without a history it does nothing.
*/
class ScopedEdit
{
public:
    explicit ScopedEdit (VRNXHistory* history, const juce::String& transactionName = {})
    {
        if (history == nullptr)
            return;

        lock.emplace (history->getLock());

        if (transactionName.isNotEmpty())
            history->beginNewTransaction (transactionName);
    }

private:
    std::optional<juce::ScopedLock> lock;
};

} // namespace vrnx
