#pragma once

#include "items/AudioItem.h"
#include "items/views/AudioItemCompLight.h"
#include "items/views/MuteSoloButtons.h"
#include "items/views/TromvekDragAndDropTarget.h"

namespace vrnx
{

/** The row of an AudioItem, with mute and solo. The item can be dragged from it, and takes what is dropped on it.

    On a selected item, mute and solo act on the whole selection. Paints and does nothing once the item is gone.
*/
class AudioItemComp : public AudioItemCompLight,
                      public TromvekDragAndDropTarget
{
public:
    explicit AudioItemComp (AudioItem*);

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override {}
    void resized() override;
    void mouseDrag (const juce::MouseEvent&) override;
    void buttonClicked (juce::Button*) override;

    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) override;
    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent&) override;

protected:
    MuteButton muteButton;
    SoloButton soloButton;

private:
    juce::WeakReference<AudioItem> audioItem;
};

} // namespace vrnx
