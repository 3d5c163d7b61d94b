#pragma once

#include "core/HistorySource.h"
#include "core/VRNXHistory.h"

namespace vrnx::test
{

/** A parent that gives the components inside it a lock and a history, as the editor does. */
struct EditorStandIn : juce::Component,
                       LockSource,
                       HistorySource
{
    juce::CriticalSection& getLock() override { return history.getLock(); }
    VRNXHistory* getHistory() override { return &history; }

    VRNXHistory history;
};

} // namespace vrnx::test
