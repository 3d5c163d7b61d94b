#pragma once

#include "core/List.h"

namespace vrnx
{

/** A List that owns items of one class, and that a juce::ListBox can show. */
template <typename Item>
class OwnedList : public virtual List,
                  public juce::ListBoxModel
{
public:
    explicit OwnedList (VRNXHistory* listHistory = nullptr) { List::setHistory (listHistory); }
    ~OwnedList() override { deleteAllItems(); }

    int getNumItems() const override { return items.size(); }
    ListItem* getItem (int index) const override { return items[index]; }
    int indexOf (const ListItem* item) const override { return items.indexOf (dynamic_cast<const Item*> (item)); }

    bool canHold ([[maybe_unused]] const ListItem& item) const override
    {
        if constexpr (std::is_same_v<Item, ListItem>)
            return true;
        else
            return dynamic_cast<const Item*> (&item) != nullptr;
    }

    /** The items by their own class. The array changes with the list. */
    const juce::OwnedArray<Item>& getItems() const { return items; }

    void insertItem (ListItem* item, int index) override
    {
        if (auto* typed = dynamic_cast<Item*> (item); typed != nullptr && ! items.contains (typed))
            items.insert (index, typed);

        sendChangeMessage();
    }

    void removeItem (ListItem* item) override
    {
        items.removeObject (dynamic_cast<Item*> (item), false);
        sendChangeMessage();
    }

    int getNumRows() override { return getNumItems(); }

    void paintListBoxItem (int, juce::Graphics& g, int width, int height, bool isSelected) override
    {
        if (isSelected)
            g.fillAll (juce::Colours::red);

        g.setColour (juce::Colours::black);
        g.drawHorizontalLine (height - 1, 0.0f, (float) width);
    }

protected:
    /** Deletes the items from the last to the first, without undo or notice. */
    void deleteAllItems()
    {
        while (! items.isEmpty())
            items.removeLast();
    }

private:
    juce::OwnedArray<Item> items;
};

} // namespace vrnx
