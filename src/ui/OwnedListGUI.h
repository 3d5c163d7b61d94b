#pragma once

#include "core/OwnedList.h"

namespace vrnx
{

/** A list box that is as high as the rows of its list. It is empty once the list is gone. */
template <typename Item>
class OwnedListGUI : public juce::ListBox,
                     private juce::ListBoxModel,
                     private juce::ChangeListener
{
public:
    explicit OwnedListGUI (OwnedList<Item>& listToShow) : juce::ListBox ("list"), list (&listToShow)
    {
        list->addChangeListener (this);
        setModel (this);
        setRowHeight (usualRowHeight);
        changeListenerCallback (nullptr);
    }

    ~OwnedListGUI() override
    {
        setModel (nullptr);

        if (list != nullptr)
            list->removeChangeListener (this);
    }

    void paintOverChildren (juce::Graphics& g) override
    {
        juce::ListBox::paintOverChildren (g);
        g.drawRect (getLocalBounds());
    }

private:
    static constexpr int usualRowHeight = 24;

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        setSize (getWidth(), getNumRows() * getRowHeight());
        updateContent();
    }

    // The box is its own model and passes the calls on, since in a menu it can outlive the list.
    juce::ListBoxModel* getRows() const { return dynamic_cast<juce::ListBoxModel*> (list.get()); }

    int getNumRows() override { return list != nullptr ? getRows()->getNumRows() : 0; }

    juce::Component* refreshComponentForRow (int row, bool isSelected, juce::Component* existing) override
    {
        return list != nullptr ? getRows()->refreshComponentForRow (row, isSelected, existing) : existing;
    }

    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected) override
    {
        if (list != nullptr)
            getRows()->paintListBoxItem (row, g, width, height, isSelected);
    }

    void listBoxItemClicked (int row, const juce::MouseEvent& event) override
    {
        if (list != nullptr)
            getRows()->listBoxItemClicked (row, event);
    }

    void selectedRowsChanged (int lastRow) override
    {
        if (list != nullptr)
            getRows()->selectedRowsChanged (lastRow);
    }

    void deleteKeyPressed (int lastRow) override
    {
        if (list != nullptr)
            getRows()->deleteKeyPressed (lastRow);
    }

    juce::WeakReference<List> list;
};

} // namespace vrnx
