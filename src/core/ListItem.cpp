/*
 * Moves items between lists, with or without undo. A recorded move is wrapped in a MoveListItem,
 * whose perform and undo call moveToList again with undoable false, so both routes end in moveNow.
 * That is where ownership changes hands and the hooks for moving and arriving are called.
 */
#include "core/ListItem.h"

#include "core/MoveListItem.h"
#include "core/VRNXHistory.h"

namespace vrnx
{

ListItem::ListItem (VRNXHistory* ownHistory) : history (ownHistory) {}

ListItem::~ListItem() = default;

bool ListItem::moveToList (List* target, int index, bool undoable, VRNXHistory* givenHistory)
{
    if (target != nullptr && ! target->canHold (*this))
        return false;

    auto* recorder = givenHistory != nullptr ? givenHistory : history.get();

    if (! undoable || recorder == nullptr)
    {
        moveNow (target, index, undoable, givenHistory);
        return true;
    }

    if (TrashList::isTrash (target))
        aboutToBeTrashed (recorder);

    // The action notes the item's present list and index as it is made, so it has to be created
    // before anything moves.
    return recorder->perform (new MoveListItem (*this, target, *recorder, index));
}

void ListItem::moveNow (List* target, int index, bool undoable, VRNXHistory* givenHistory)
{
    const auto changesList = target != ownerList;

    if (changesList)
        aboutToMove (target, index, undoable);

    // endOfList is -1 and matches no index of a held item, so asking for it always takes the item
    // out and adds it again.
    if (changesList || (ownerList != nullptr && ownerList->indexOf (this) != index))
    {
        // The item leaves before it is inserted, so an index within the same list counts without
        // it: moving A of A, B, C to 1 gives B, A, C.
        if (ownerList != nullptr)
            ownerList->removeItem (this);

        ownerList = target;

        if (target != nullptr)
            enter (*target, index);

        setOwnerList (target);
    }

    if (TrashList::isTrash (target))
        movedToTrash (undoable, givenHistory);
}

void ListItem::enter (List& target, int index)
{
    // The list's history wins over the item's; a list without one adopts the item's instead.
    if (auto* targetHistory = target.getHistory())
        setHistory (targetHistory);
    else
        target.setHistory (history);

    target.insertItem (this, index);
}

void ListItem::removeToTrash (bool undoable, VRNXHistory* givenHistory)
{
    if (auto* keeper = givenHistory != nullptr ? givenHistory : history.get())
        moveToList (&keeper->getTrashList(), endOfList, undoable, keeper);
}

void ListItem::setHistory (VRNXHistory* newHistory)
{
    history = newHistory;
}

VRNXHistory* ListItem::getHistory() const
{
    if (history != nullptr)
        return history;

    return ownerList != nullptr ? ownerList->getHistory() : nullptr;
}

ListItem* ListItem::getNeighbour (int step) const
{
    if (ownerList == nullptr || ownerList->getNumItems() == 0)
        return nullptr;

    // From index 0 of three items, a step of -1 gives -1 modulo 3, which is 2, the last. A lone
    // item is its own neighbour.
    return ownerList->getItem (juce::negativeAwareModulo (ownerList->indexOf (this) + step, ownerList->getNumItems()));
}

} // namespace vrnx
