/*
 * Builds a list's general operations on the virtual getNumItems and getItem, which subclasses
 * supply. New items go through append, and so through ListItem::moveToList like any other.
 */
#include "core/List.h"

#include "core/VRNXHistory.h"

namespace vrnx
{

List::List() = default;
List::~List() = default;

juce::Array<ListItem*> List::getAllItems() const
{
    juce::Array<ListItem*> items;

    for (int i = 0; i < getNumItems(); ++i)
        items.add (getItem (i));

    return items;
}

int List::indexOf (const ListItem* item) const
{
    for (int i = getNumItems(); --i >= 0;)
        if (getItem (i) == item)
            return i;

    return -1;
}

ListItem* List::createNewItem (VRNXHistory* recorder)
{
    return itemFactory != nullptr ? append (itemFactory->createListItem (nullptr), recorder) : nullptr;
}

VRNXHistory* List::getHistory() const
{
    return history;
}

void List::setHistory (VRNXHistory* newHistory)
{
    // ListItem::enter may pass on an item's null history, which must not clear one already set.
    if (newHistory != nullptr)
        history = newHistory;
}

} // namespace vrnx
