#pragma once

#include "core/VRNXHistory.h"

namespace vrnx
{

/** The undo step of ListItem::moveToList. It never owns the item: undoing its first insertion trashes it. */
class MoveListItem : public juce::UndoableAction
{
public:
    MoveListItem (ListItem& itemToMove, List* target, VRNXHistory& recorder, int index);

    bool perform() override { return moveTo (targetList, targetIndex); }
    bool undo() override { return moveTo (sourceList, sourceIndex); }

private:
    bool moveTo (const juce::WeakReference<List>&, int index);

    juce::WeakReference<ListItem> item;
    juce::WeakReference<List> sourceList, targetList;
    juce::WeakReference<VRNXHistory> history;
    int sourceIndex = ListItem::endOfList;
    int targetIndex;
};

} // namespace vrnx
