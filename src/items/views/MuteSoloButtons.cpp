#include "items/views/MuteSoloButtons.h"

#include "core/LockSource.h"
#include "ui/look/Style.h"

namespace vrnx
{

MuteSoloButton::MuteSoloButton (const juce::String& icon, MuteSoloItem* itemToShow)
    : IconButton (icon),
      item (itemToShow)
{
    if (item != nullptr)
        item->addChangeListener (this);
}

MuteSoloButton::~MuteSoloButton()
{
    if (item != nullptr)
        item->removeChangeListener (this);
}

void MuteSoloButton::followItem()
{
    if (item != nullptr)
        setToggleStateAndNotify (isLitFor (*item));

    repaint();
}

void MuteSoloButton::clicked (const juce::ModifierKeys&)
{
    if (item == nullptr)
        return;

    const juce::ScopedLock editing (LockSource::findLockFor (this));
    switchFlag (*item);
}

void MuteButton::paintOverChildren (juce::Graphics& g)
{
    if (const auto* shown = getItem(); shown != nullptr && shown->isSoloed() && shown->isMuted())
        g.fillAll (colours::accentBlue.withAlpha (overruledAlpha));

    IconButton::paintOverChildren (g);
}

} // namespace vrnx
