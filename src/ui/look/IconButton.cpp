#include "ui/look/IconButton.h"

#include "ui/look/SVGIcon.h"
#include "ui/look/VindleLook.h"

namespace vrnx
{

IconButton::IconButton (const juce::String& icon, const juce::String& buttonName)
    : ShapeButton (buttonName.isEmpty() ? icon : buttonName, colours::textLight, colours::midGrey, colours::textDark),
      iconName (icon)
{
    setOnColours (colours::accentBlue, colours::midGrey, colours::textDark);
    shouldUseOnColours (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setBufferedToImage (true);
    updateShape();
}

void IconButton::setIconName (const juce::String& newName)
{
    if (newName == iconName)
        return;

    iconName = newName;
    updateShape();
}

void IconButton::setEnabledLook (bool shouldBeEnabled)
{
    setEnabled (shouldBeEnabled);
    setMouseCursor (shouldBeEnabled ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    setAlpha (shouldBeEnabled ? 1.0f : disabledAlpha);
}

void IconButton::setToggleStateAndNotify (bool shouldBeOn)
{
    setToggleState (shouldBeOn, juce::dontSendNotification);
}

void IconButton::paintButton (juce::Graphics& g, bool isOver, bool isButtonDown)
{
    VindleLook::fillRoundedArea (g, getLocalBounds());
    ShapeButton::paintButton (g, isOver, isButtonDown);
}

void IconButton::paintOverChildren (juce::Graphics& g)
{
    VindleLook::drawBevel (g, getLocalBounds(), isDown() ? VindleLook::sunken : VindleLook::raised);
}

void IconButton::updateShape()
{
    setShape (SVGIcon::getInstance()->getIconPath (iconName), false, true, true);
}

} // namespace vrnx
