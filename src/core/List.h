#pragma once

#include "core/ListItem.h"
#include "core/LockSource.h"

namespace vrnx
{

/** Makes the new items of a List. */
class ListItemFactory
{
public:
    virtual ~ListItemFactory() = default;

    /** A null element asks for a default item. May return null. */
    virtual std::unique_ptr<ListItem> createListItem (const juce::XmlElement*) = 0;
};

/** An ordered collection of ListItems with a selection and an undo history.

    Items come and go through ListItem::moveToList. Message thread only.
*/
class List : public virtual juce::ChangeBroadcaster,
             public virtual VirtualDragAndDropTarget,
             public virtual LockSource
{
public:
    List();
    ~List() override;

    virtual int getNumItems() const = 0;

    /** Null when out of range. */
    virtual ListItem* getItem (int index) const = 0;
    virtual ListItem* getLastItem() const { return getItem (getNumItems() - 1); }
    juce::Array<ListItem*> getAllItems() const;

    /** -1 for an item that is not in the list. */
    virtual int indexOf (const ListItem*) const;

    /** Appends a default item from the factory as an undoable step. Null without a factory. */
    virtual ListItem* createNewItem (VRNXHistory*);

    /** Whether the item is of a kind that may be moved here. */
    virtual bool canHold (const ListItem&) const { return true; }

    /** The two halves of a move, for ListItem::moveToList to call. Removing does not delete. */
    virtual void insertItem (ListItem*, int index) = 0;
    virtual void removeItem (ListItem*) = 0;

    virtual VRNXHistory* getHistory() const;

    /** Null is ignored. */
    virtual void setHistory (VRNXHistory*);

    juce::SelectedItemSet<ListItem*>& getSelection() { return selection; }
    const juce::SelectedItemSet<ListItem*>& getSelection() const { return selection; }

    juce::CriticalSection& getLock() override { return lock; }

protected:
    void setItemFactory (ListItemFactory* newFactory) { itemFactory = newFactory; }

    /** Moves a new item to the end as an undoable step. Null, with the item deleted, if the list refuses it. */
    template <typename Item>
    Item* append (std::unique_ptr<Item> item, VRNXHistory* recorder)
    {
        const auto taken = item != nullptr && item->moveToList (this, ListItem::endOfList, true, recorder);
        return taken ? item.release() : nullptr;
    }

private:
    ListItemFactory* itemFactory = nullptr;
    juce::SelectedItemSet<ListItem*> selection;
    juce::CriticalSection lock;
    juce::WeakReference<VRNXHistory> history;

    JUCE_DECLARE_WEAK_REFERENCEABLE (List)
    JUCE_DECLARE_NON_COPYABLE (List)
};

} // namespace vrnx
