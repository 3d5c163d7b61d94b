// How VindleLook draws each of JUCE's widgets.

#include "ui/look/IconButton.h"
#include "ui/look/VindleLook.h"

namespace vrnx
{

namespace
{
constexpr float menuFontHeight = 12.0f;
constexpr float sliderHandleSize = 5.0f;
constexpr int arrowUp = 0;
constexpr int arrowDown = 2;

float depthFor (bool isDown)
{
    return isDown ? VindleLook::sunken : VindleLook::raised;
}

void drawFitted (juce::Graphics& g,
                 const juce::String& text,
                 juce::Rectangle<int> area,
                 int maxLines,
                 juce::Justification justification = juce::Justification::centred)
{
    g.drawFittedText (text, area, justification, maxLines, 0.7f);
}

void coverIfDisabled (juce::Graphics& g, const juce::Component& component)
{
    if (! component.isEnabled())
        g.fillAll (colours::darkGreyTranslucent);
}

void drawUnderlinedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Colour colour)
{
    VindleLook::drawTextInBox (g, text, area.toFloat(), juce::Justification::centredLeft, colour);
    g.fillRect (area.removeFromBottom (1));
}

void drawSliderHandle (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> bar, double value)
{
    const auto length = slider.isHorizontal() ? bar.getWidth() : bar.getHeight();
    const auto distance = (float) slider.valueToProportionOfLength (value) * (length - sliderHandleSize);

    if (slider.isHorizontal())
        g.fillRect (bar.withX (distance).withWidth (sliderHandleSize));
    else
        g.fillRect (bar.withY (length - distance - sliderHandleSize).withHeight (sliderHandleSize));
}

void drawSliderText (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<int> band)
{
    const auto showsValue = slider.isMouseOverOrDragging() && slider.isEnabled();

    // Dark text could not be read on the dark band.
    g.setColour (colours::textLight);

    if (slider.getSliderStyle() == juce::Slider::TwoValueHorizontal)
    {
        drawFitted (g, juce::String (slider.getMinValue(), 2), band.removeFromLeft (band.getWidth() / 2), 1);
        drawFitted (g, juce::String (slider.getMaxValue(), 2), band, 1);
        return;
    }

    const auto text = showsValue && ! slider.isTwoValue() ? juce::String (slider.getValue(), 2) : slider.getName();

    if (slider.isHorizontal())
        drawFitted (g, text, band, 1);
    else
        VindleLook::drawTextInBox (g, text, band.toFloat(), juce::Justification::centred);
}

/** From 0 at the slider's resting value to 1 at three quarters of the way to its maximum. */
float getDeflection (const juce::Slider& slider)
{
    const auto rest = slider.isDoubleClickReturnEnabled() ? slider.getDoubleClickReturnValue() : slider.getMinimum();
    const auto fullDistance = juce::jmax (0.0001, 0.75 * (slider.getMaximum() - rest));

    return (float) juce::jmin (1.0, std::abs (slider.getValue() - rest) / fullDistance);
}

juce::String getRotaryValueText (const juce::Slider& slider)
{
    const auto wholeStep = std::round (slider.getInterval());
    const auto stepsAreWhole = wholeStep != 0.0 && std::abs (slider.getInterval() - wholeStep) <= 0.005;

    return stepsAreWhole ? juce::String (juce::roundToInt (slider.getValue())) : juce::String (slider.getValue(), 2);
}
} // namespace

void VindleLook::drawScrollbar (juce::Graphics& g,
                                juce::ScrollBar&,
                                int x,
                                int y,
                                int width,
                                int height,
                                bool isVertical,
                                int thumbStart,
                                int thumbSize,
                                bool,
                                bool)
{
    const juce::Rectangle<int> track (x, y, width, height);
    const auto thumb =
        isVertical ? track.withY (thumbStart).withHeight (thumbSize) : track.withX (thumbStart).withWidth (thumbSize);

    g.fillAll (colours::baseGrey.darker (0.4f));
    drawBevel (g, track, 0.0f);

    fillRoundedArea (g, thumb);
    drawBevel (g, thumb, raised);
}

void VindleLook::drawScrollbarButton (
    juce::Graphics& g, juce::ScrollBar&, int width, int height, int direction, bool, bool isOver, bool isDown)
{
    const juce::Rectangle<int> area (width, height);

    if (direction == arrowUp || direction == arrowDown)
    {
        auto arrow = comboBoxArrow;

        if (direction == arrowUp)
            arrow.applyTransform (juce::AffineTransform::verticalFlip (0.0f));

        arrow.applyTransform (arrow.getTransformToScaleToFit (area.reduced (2).toFloat(), true));
        g.setColour (colours::textLight);

        if (isOver || isDown)
            g.fillPath (arrow);
        else
            g.strokePath (arrow, juce::PathStrokeType (1.0f));
    }

    drawBevel (g, area, raised);
}

void VindleLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    const auto area = button.getLocalBounds();

    fillRoundedAreaWithColour (g, area, button.getToggleState() ? colours::accentBlue : colours::baseGrey);
    g.setColour (colours::midGrey);

    if (button.isConnectedOnLeft())
        g.fillRect (area.withWidth (1));

    if (button.isConnectedOnRight())
        g.fillRect (area.withLeft (area.getRight() - 1));

    if (button.isConnectedOnTop())
        g.fillRect (area.withHeight (1));

    if (button.isConnectedOnBottom())
        g.fillRect (area.withTop (area.getBottom() - 1));
}

void VindleLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown)
{
    const auto area = button.getLocalBounds();

    drawTextInBox (g, button.getButtonText(), area.toFloat(), juce::Justification::centred,
                   isDown ? colours::midGrey : colours::textLight);
    coverIfDisabled (g, button);

    if (isOver && button.isEnabled())
        fillRoundedAreaWithColour (g, area, colours::accentBlueFaint);

    drawBevel (g, area, depthFor (isDown));
}

void VindleLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isOver, bool isDown)
{
    const auto area = button.getLocalBounds();

    // While the button is on, the accent colour is its background.
    const auto textColour = button.getToggleState() ? colours::textLight : colours::accentBlue;

    drawButtonBackground (g, button, colours::darkGrey, isOver, isDown);
    drawTextInBox (g, button.getButtonText(), area.toFloat(), juce::Justification::centred, textColour);
    drawBevel (g, area, raised);

    if (isOver)
        fillRoundedAreaWithColour (g, area, colours::accentBlueFaint);
}

void VindleLook::drawDrawableButton (juce::Graphics& g, juce::DrawableButton& button, bool isOver, bool isDown)
{
    LookAndFeel_V3::drawDrawableButton (g, button, isOver, isDown);
    drawBevel (g, button.getLocalBounds(), depthFor (isDown));
}

void VindleLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // JUCE's alert box repeats its text in a transparent label, for screen readers.
    if (! label.isBeingEdited() && ! label.findColour (juce::Label::textColourId).isTransparent())
        drawTextInBox (g, label.getText(), label.getLocalBounds().toFloat(), label.getJustificationType());
}

void VindleLook::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    g.fillAll (colours::baseGrey);
    drawBevel (g, { width, height }, sunken);
}

void VindleLook::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    drawBevel (g, { width, height }, sunken);
}

void VindleLook::drawComboBox (juce::Graphics& g,
                               int,
                               int,
                               bool isDown,
                               int buttonX,
                               int buttonY,
                               int buttonWidth,
                               int buttonHeight,
                               juce::ComboBox& box)
{
    const juce::Rectangle<int> button (buttonX, buttonY, buttonWidth, buttonHeight);

    g.setColour (isDown ? colours::textDark : colours::textLight);
    g.fillPath (comboBoxArrow, comboBoxArrow.getTransformToScaleToFit (button.reduced (1).toFloat(), true));

    if (box.isMouseOver (true))
        fillRoundedAreaWithColour (g, button, colours::accentBlueFaint);

    coverIfDisabled (g, box);
    drawBevel (g, button, raised);
}

juce::Font VindleLook::getPopupMenuFont()
{
    return juce::Font (menuFontHeight);
}

void VindleLook::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (colours::baseGrey);
    drawBevel (g, { width, height }, raised);
}

void VindleLook::drawMenuBarBackground (juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll (colours::baseGrey);
}

void VindleLook::drawMenuBarItem (juce::Graphics& g,
                                  int width,
                                  int height,
                                  int,
                                  const juce::String& text,
                                  bool isOver,
                                  bool isOpen,
                                  bool,
                                  juce::MenuBarComponent&)
{
    const juce::Rectangle<int> area (width, height);

    g.fillAll (isOver || isOpen ? juce::Colours::red : colours::baseGrey);
    g.setColour (colours::textLight);
    drawFitted (g, text, area.reduced (1), 2);
    g.drawRect (area);
}

void VindleLook::drawLinearSlider (juce::Graphics& g,
                                   int,
                                   int y,
                                   int,
                                   int height,
                                   float,
                                   float,
                                   float,
                                   juce::Slider::SliderStyle,
                                   juce::Slider& slider)
{
    slider.setSliderSnapsToMousePosition (false);

    const juce::Rectangle<int> bar (slider.getWidth(), height + 2 * y);
    const auto band = slider.isHorizontal() ? bar.withHeight (bar.getHeight() / 2) : bar.withWidth (bar.getWidth() / 2);

    g.setColour (colours::textLight);

    if (slider.isTwoValue())
    {
        drawSliderHandle (g, slider, bar.toFloat(), slider.getMinValue());
        drawSliderHandle (g, slider, bar.toFloat(), slider.getMaxValue());
    }
    else
    {
        drawSliderHandle (g, slider, bar.toFloat(), slider.getValue());
    }

    g.setColour (colours::darkGreyTranslucent);
    g.fillRect (band);

    drawSliderText (g, slider, band);
    g.drawRect (bar);
    coverIfDisabled (g, slider);
}

void VindleLook::drawRotarySlider (
    juce::Graphics& g, int x, int y, int width, int height, float, float, float, juce::Slider& slider)
{
    const juce::Rectangle<int> area (x, y, width, height);

    g.drawRect (area);
    g.setColour (juce::Colours::red.withAlpha (getDeflection (slider)));
    g.fillRect (area);

    g.setColour (colours::textDark);
    drawFitted (g, slider.isMouseOverOrDragging() ? getRotaryValueText (slider) : slider.getName(), area, 2);
    coverIfDisabled (g, slider);
}

void VindleLook::drawAlertBox (juce::Graphics& g,
                               juce::AlertWindow& window,
                               const juce::Rectangle<int>& textArea,
                               juce::TextLayout& text)
{
    g.fillAll (colours::baseGrey);
    text.draw (g, textArea.toFloat());
    drawBevel (g, window.getLocalBounds(), raised);
}

void VindleLook::drawDocumentWindowTitleBar (
    juce::DocumentWindow& window, juce::Graphics& g, int width, int height, int, int, const juce::Image*, bool)
{
    const juce::Rectangle<int> area (width, height);

    g.fillAll (colours::baseGrey);
    drawTextInBox (g, window.getName(), area.toFloat(), juce::Justification::centred);
    drawBevel (g, area, raised);
}

juce::Button* VindleLook::createDocumentWindowButton (int buttonType)
{
    const auto create = [] (const char* name, const char* text)
    {
        auto button = std::make_unique<juce::TextButton> (name);
        button->setButtonText (text);
        return button.release();
    };

    switch (buttonType)
    {
        case juce::DocumentWindow::closeButton: return create ("close", "x");
        case juce::DocumentWindow::minimiseButton: return create ("minimize", "-");
        case juce::DocumentWindow::maximiseButton: return create ("maximize", "O");
        default: return nullptr;
    }
}

juce::Button* VindleLook::createFileBrowserGoUpButton()
{
    return new IconButton ("top", "up");
}

void VindleLook::drawFileBrowserRow (juce::Graphics& g,
                                     int width,
                                     int height,
                                     const juce::File& file,
                                     const juce::String& name,
                                     juce::Image* icon,
                                     const juce::String& size,
                                     const juce::String& time,
                                     bool isFolder,
                                     bool isSelected,
                                     int index,
                                     juce::DirectoryContentsDisplayComponent& list)
{
    // JUCE would write the size and the time in a grey that is almost our background.
    constexpr auto narrowestWithDetails = 450;

    LookAndFeel_V3::drawFileBrowserRow (g, width, height, file, name, icon, {}, {}, isFolder, isSelected, index, list);

    if (isFolder || width <= narrowestWithDetails)
        return;

    auto row = juce::Rectangle<int> (width, height).toFloat();
    const auto colour = isSelected ? colours::textLight : colours::textLightDim;

    drawTextInBox (g, time, row.removeFromRight (0.2f * (float) width), juce::Justification::centredRight, colour);
    drawTextInBox (g, size, row.removeFromRight (0.1f * (float) width), juce::Justification::centredRight, colour);
}

void VindleLook::drawTabButton (juce::TabBarButton& tab, juce::Graphics& g, bool, bool)
{
    const auto area = tab.getLocalBounds();

    g.fillAll (tab.isFrontTab() ? colours::accentBlue : colours::baseGrey);
    g.setColour (colours::textDark);
    g.setFont (getTextFont ((float) area.getHeight()));
    drawFitted (g, tab.getName(), area, 1);
    drawBevel (g, area, raised);
}

void VindleLook::drawPropertyPanelSectionHeader (
    juce::Graphics& g, const juce::String& name, bool isOpen, int width, int height)
{
    drawUnderlinedText (g, (isOpen ? "- " : "+ ") + name, { width, height }, colours::textLightDim);
}

void VindleLook::drawPropertyComponentLabel (juce::Graphics& g, int width, int height, juce::PropertyComponent& row)
{
    drawUnderlinedText (g, row.getName(), { width, height }, colours::textLight);
}

juce::Rectangle<int> VindleLook::getPropertyComponentContentPosition (juce::PropertyComponent& row)
{
    return row.getLocalBounds().removeFromRight (row.getWidth() / 3);
}

void VindleLook::drawTableHeaderColumn (juce::Graphics& g,
                                        juce::TableHeaderComponent& header,
                                        const juce::String& name,
                                        int,
                                        int width,
                                        int height,
                                        bool,
                                        bool,
                                        int)
{
    g.setColour (header.findColour (juce::TableHeaderComponent::textColourId));
    drawFitted (g, name, { width, height }, 1, juce::Justification::centredLeft);
}

} // namespace vrnx
