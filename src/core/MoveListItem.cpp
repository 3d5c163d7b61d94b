#include "core/MoveListItem.h"

namespace vrnx
{

MoveListItem::MoveListItem (ListItem& itemToMove, List* target, VRNXHistory& recorder, int index)
    : item (&itemToMove),
      sourceList (&recorder.getTrashList()),
      targetList (target),
      history (&recorder),
      targetIndex (index)
{
    if (auto* owner = itemToMove.getOwnerList())
    {
        sourceList = owner;
        sourceIndex = owner->indexOf (&itemToMove);
    }
}

bool MoveListItem::moveTo (const juce::WeakReference<List>& list, int index)
{
    // Moving the item to a list that is gone would leave it without an owner.
    if (item == nullptr || list.wasObjectDeleted())
        return false;

    return item->moveToList (list, index, false, history);
}

} // namespace vrnx
