#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** A button that shows an icon of the SVGIcon set, lit while its toggle state is on. */
class IconButton : public juce::ShapeButton
{
public:
    /** Without a name of its own the button is named after its icon. */
    explicit IconButton (const juce::String& iconName, const juce::String& buttonName = {});

    const juce::String& getIconName() const { return iconName; }
    void setIconName (const juce::String& newName);

    /** Enables the button, or disables and fades it. */
    void setEnabledLook (bool shouldBeEnabled);

    /** Shows the state. No listener hears of it. */
    void setToggleStateAndNotify (bool shouldBeOn);

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
    void paintOverChildren (juce::Graphics&) override;

private:
    static constexpr float disabledAlpha = 0.3f;

    void updateShape();

    juce::String iconName;
};

} // namespace vrnx
