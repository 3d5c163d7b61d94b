#include "items/views/AudioItemComp.h"

#include "items/AudioItemList.h"
#include "ui/look/Style.h"

namespace vrnx
{

AudioItemComp::AudioItemComp (AudioItem* item)
    : AudioItemCompLight (item),
      TromvekDragAndDropTarget (this),
      muteButton (item),
      soloButton (item),
      audioItem (item)
{
    for (auto* button : std::initializer_list<juce::Button*> { &muteButton, &soloButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }
}

void AudioItemComp::paint (juce::Graphics& g)
{
    if (audioItem == nullptr)
        return;

    AudioItemCompLight::paint (g);
    paintDropHighlight (g, getLocalBounds().toFloat());
}

void AudioItemComp::resized()
{
    muteButton.setBounds (0, 0, sizes::unit, sizes::unit);
    soloButton.setBounds (muteButton.getRight(), 0, sizes::unit, sizes::unit);
    layOutFrom (soloButton.getRight());
}

void AudioItemComp::mouseDrag (const juce::MouseEvent& event)
{
    if (audioItem == nullptr || beganOnSlider (event) || event.getDistanceFromDragStart() == 0)
        return;

    auto* drag = TromvekTreeItemDragAndDropComponent::getClearedInstance();
    drag->setHistory (VRNXHistory::findForComponent (this));
    drag->addAudioItem (audioItem);
    drag->modifierKeys = event.mods;
    drag->startDragFrom (this);
}

void AudioItemComp::buttonClicked (juce::Button* button)
{
    if (audioItem == nullptr)
        return;

    const juce::ScopedLock editing (LockSource::findLockFor (this));

    if (button == &deleteButton)
        trashItem ("remove");
    else if (button == &muteButton && audioItem->isSelected())
        audioItem->getOwnerList()->muteSelectedItems (audioItem->isMuted());
    else if (button == &soloButton && audioItem->isSelected())
        audioItem->getOwnerList()->soloSelectedItems (audioItem->isSoloed());
}

bool AudioItemComp::isInterestedInObject (TromvekTreeItemDragAndDropComponent& drag)
{
    return audioItem != nullptr && audioItem->isInterestedInObject (drag);
}

void AudioItemComp::objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent& drag)
{
    // Any file from the system arrives here, and would replace the item with a blank one.
    if (! isInterestedInObject (drag))
        return;

    drag.setHistory (VRNXHistory::findForComponent (this));
    audioItem->objectDropped (x, y, drag);
}

} // namespace vrnx
