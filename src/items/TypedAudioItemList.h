#pragma once

#include "core/Backwards.h"
#include "items/AudioItemList.h"

namespace vrnx
{

/** An AudioItemList that holds one class of item only, and keeps those that are audible and enabled at hand.

    Item::staticTypeName is what the class answers to getStaticTypeName.
*/
template <typename Item>
class TypedAudioItemList : public AudioItemList
{
public:
    explicit TypedAudioItemList (VRNXHistory* listHistory) : AudioItemList (listHistory) {}

    const juce::Array<Item*>& getTypedItems() const { return typedItems; }
    const juce::Array<Item*>& getActiveItems() const { return activeItems; }

    juce::String getItemTypeName() const override { return juce::String (Item::staticTypeName).toLowerCase(); }
    bool canHold (const ListItem& item) const override { return dynamic_cast<const Item*> (&item) != nullptr; }

    void insertItem (ListItem* item, int index) override
    {
        auto* typed = dynamic_cast<Item*> (item);

        if (typed == nullptr || typedItems.contains (typed))
            return;

        typedItems.insert (index, typed);
        AudioItemList::insertItem (item, index);
        typedItemAdded (typed);
        itemEnabledChanged (typed, false);
    }

    void removeItem (ListItem* item) override
    {
        auto* typed = dynamic_cast<Item*> (item);

        if (! typedItems.contains (typed))
            return;

        itemEnabledChanged (typed, true);
        typedItems.removeFirstMatchingValue (typed);
        AudioItemList::removeItem (item);
        typedItemRemoved (typed);
    }

    void itemEnabledChanged (AudioItem* item, bool leaving) override
    {
        auto* typed = dynamic_cast<Item*> (item);

        // An item that has only just come may be muted and still have the audible flag that it brought along.
        const auto isHeard = item->isAudible() && (item->isSoloed() || ! item->isMuted());

        if (typed != nullptr && ! leaving && item->isEnabled() && isHeard && indexOf (item) >= 0)
            activeItems.addIfNotAlreadyThere (typed);
        else
            activeItems.removeFirstMatchingValue (typed);

        sendChangeMessage();
    }

    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent& drag) override
    {
        return findDraggedItem (drag) != nullptr || AudioItemList::isInterestedInObject (drag);
    }

    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent& drag) override { takeDrop (x, y, drag); }

protected:
    virtual void typedItemAdded (Item*) {}
    virtual void typedItemRemoved (Item*) {}

    /** A guest counts among the typed items, though another list owns it. */
    void addGuestItem (Item& item) { typedItems.addIfNotAlreadyThere (&item); }
    void removeGuestItem (Item& item) { typedItems.removeFirstMatchingValue (&item); }

    void audibleSetChanged (const juce::Array<MuteSoloItem*>& audibleItems) override
    {
        activeItems.clearQuick();

        for (auto* item : backwards (audibleItems))
            if (auto* typed = dynamic_cast<Item*> (item); typed != nullptr && typed->isEnabled())
                activeItems.add (typed);
    }

private:
    juce::Array<Item*> typedItems, activeItems;
};

} // namespace vrnx
