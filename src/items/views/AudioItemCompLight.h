#pragma once

#include "core/List.h"
#include "ui/look/IconButton.h"
#include "ui/NamableObjectLabel.h"

namespace vrnx
{

/** The row of any ListItem: its name and a delete button. A click selects the item, a right click asks for its menu.

    Does nothing once the item is gone. Message thread only.
*/
class AudioItemCompLight : public juce::Component,
                           public juce::ChangeListener,
                           public juce::Button::Listener
{
public:
    explicit AudioItemCompLight (ListItem*);
    ~AudioItemCompLight() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { repaint(); }

protected:
    /** A press on a slider inside the row is the slider's business. */
    static bool beganOnSlider (const juce::MouseEvent&);

    /** The list that holds the item now. Null if there is none, or if that is the trash. */
    List* getLiveList() const;

    /** Moves the item from its list to the trash, as a transaction of the row's history, unless it is locked. */
    void trashItem (const juce::String& transactionName);

    /** Fills the row from there to its right edge with the label and the delete button. */
    void layOutFrom (int left);

    NamableObjectLabel nameLabel;
    IconButton deleteButton { "delete" };

private:
    static constexpr float veilAlpha = 0.3f;

    juce::WeakReference<ListItem> listItem;
    juce::WeakReference<List> watchedList;
    bool mouseDownResult = false;
};

} // namespace vrnx
