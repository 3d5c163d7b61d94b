#include "items/views/AudioItemCompLight.h"

#include "core/VRNXHistory.h"
#include "parameters/views/ParameterSlider.h"
#include "ui/look/VindleLook.h"

namespace vrnx
{

AudioItemCompLight::AudioItemCompLight (ListItem* item)
    : nameLabel (item),
      listItem (item),
      watchedList (item != nullptr ? item->getOwnerList() : nullptr)
{
    if (listItem != nullptr)
        listItem->addChangeListener (this);

    if (watchedList != nullptr)
        watchedList->getSelection().addChangeListener (this);

    setWantsKeyboardFocus (true);

    nameLabel.setJustificationType (juce::Justification::centred);
    nameLabel.addMouseListener (this, false);
    addAndMakeVisible (nameLabel);

    deleteButton.addListener (this);
    addAndMakeVisible (deleteButton);
}

AudioItemCompLight::~AudioItemCompLight()
{
    if (listItem != nullptr)
        listItem->removeChangeListener (this);

    if (watchedList != nullptr)
        watchedList->getSelection().removeChangeListener (this);
}

bool AudioItemCompLight::beganOnSlider (const juce::MouseEvent& event)
{
    return dynamic_cast<ParameterSlider*> (event.originalComponent) != nullptr;
}

List* AudioItemCompLight::getLiveList() const
{
    auto* list = listItem != nullptr ? listItem->getOwnerList() : nullptr;
    return TrashList::isTrash (list) ? nullptr : list;
}

void AudioItemCompLight::trashItem (const juce::String& transactionName)
{
    // An item outside a list has an owner that will delete it, so the trash must not.
    if (getLiveList() == nullptr || ! listItem->isRemovable())
        return;

    const juce::ScopedLock editing (LockSource::findLockFor (this));
    listItem->removeToTrash (true, VRNXHistory::beginTransactionFor (transactionName, this));
}

void AudioItemCompLight::paint (juce::Graphics& g)
{
    VindleLook::fillRoundedArea (g, getLocalBounds());

    if (const auto* list = getLiveList(); list != nullptr && list->getSelection().isSelected (listItem))
    {
        g.setColour (colours::accentBlue);
        g.fillRoundedRectangle (nameLabel.getBounds().toFloat(), VindleLook::getCornerSize());
    }
}

void AudioItemCompLight::paintOverChildren (juce::Graphics& g)
{
    if (listItem != nullptr && listItem->getFlag())
        g.fillAll (juce::Colours::grey.withAlpha (veilAlpha));
}

void AudioItemCompLight::resized()
{
    layOutFrom (0);
}

void AudioItemCompLight::layOutFrom (int left)
{
    nameLabel.setBounds (left, 0, getWidth() - sizes::unit - left, sizes::unit);
    deleteButton.setBounds (nameLabel.getRight(), 0, sizes::unit, sizes::unit);
}

void AudioItemCompLight::mouseDown (const juce::MouseEvent& event)
{
    if (auto* list = getLiveList(); list != nullptr && ! beganOnSlider (event))
        mouseDownResult = list->getSelection().addToSelectionOnMouseDown (listItem, event.mods);
}

void AudioItemCompLight::mouseUp (const juce::MouseEvent& event)
{
    auto* list = getLiveList();

    if (list == nullptr)
        return;

    const auto wasDragged = event.getDistanceFromDragStart() > 0;
    list->getSelection().addToSelectionOnMouseUp (listItem, event.mods, wasDragged, mouseDownResult);

    if (listItem->isRemovable() && event.mods.isRightButtonDown() && ! wasDragged)
        listItem->itemMenuRequested (event);
}

void AudioItemCompLight::buttonClicked (juce::Button* button)
{
    if (button == &deleteButton && listItem != nullptr)
        trashItem ("remove " + getName());
}

} // namespace vrnx
