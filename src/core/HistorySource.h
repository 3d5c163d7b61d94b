#pragma once

namespace vrnx
{

class VRNXHistory;

/** Supplies the undo history to the components inside it. See VRNXHistory::findForComponent. */
class HistorySource
{
public:
    virtual ~HistorySource() = default;

    /** Null where edits are not recorded. */
    virtual VRNXHistory* getHistory() = 0;
};

} // namespace vrnx
