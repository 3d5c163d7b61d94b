#pragma once

#include "core/NamableObject.h"
#include "core/Object.h"
#include "core/VirtualDragAndDropTarget.h"

namespace vrnx
{

class List;
class VRNXHistory;

/** An element of a List, which can be moved between lists, and deleted, with undo.

    The list that holds an item owns it. Deleting is a move into the history's trash, so undo brings back the very
    same object. Message thread only.
*/
class ListItem : public virtual VirtualDragAndDropTarget,
                 public virtual NamableObject,
                 public virtual Object
{
public:
    static constexpr int endOfList = -1;

    explicit ListItem (VRNXHistory* ownHistory = nullptr);
    ~ListItem() override;

    /** The one way to put an item into a list, to reorder it or to take it out.

        The target takes ownership; a null target hands it to the caller. An undoable move is recorded in the given
        history, else in the item's own, and without either it is simply made.

        @returns false if the target refuses the item, which then stays where it was.
    */
    bool moveToList (List* target, int index, bool undoable, VRNXHistory*);

    /** Moves the item into the trash of the given history, else of its own. Without either, nothing happens. */
    virtual void removeToTrash (bool undoable, VRNXHistory*);

    List* getOwnerList() const { return ownerList; }

    /** The neighbours wrap around at the ends of the list. Null outside a list. */
    ListItem* getPreviousItem() const { return getNeighbour (-1); }
    ListItem* getNextItem() const { return getNeighbour (1); }

    virtual void setHistory (VRNXHistory*);

    /** The item's own history, else that of its list. */
    virtual VRNXHistory* getHistory() const;

    /** Whether the item's row is veiled. */
    bool getFlag() const { return flag; }

    virtual bool isRemovable() const { return true; }
    virtual void itemMenuRequested (const juce::MouseEvent&) {}

    /** Null for an item without a view. */
    virtual std::unique_ptr<juce::Component> createComponent() { return nullptr; }

    /** Called before an undoable deletion is recorded: what the item records here is undone along with it. */
    virtual void aboutToBeTrashed (VRNXHistory*) {}

    /** Called before the item changes lists. */
    virtual void aboutToMove (List* /*target*/, int /*index*/, bool /*undoable*/) {}

    /** Called after the item has moved. */
    virtual void setOwnerList (List*) {}

    /** Called after the item has arrived in the trash. */
    virtual void movedToTrash (bool /*undoable*/, VRNXHistory*) {}

protected:
    bool flag = false;

private:
    void moveNow (List* target, int index, bool undoable, VRNXHistory*);
    void enter (List& target, int index);
    ListItem* getNeighbour (int step) const;

    juce::WeakReference<VRNXHistory> history;
    List* ownerList = nullptr;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ListItem)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ListItem)
};

} // namespace vrnx
