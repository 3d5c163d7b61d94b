#pragma once

#include "ui/look/Style.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** The look and feel: every widget flat and grey, with a bevel.

    Whoever needs it holds a Ptr. It is JUCE's default look and feel from the first of them until the last is gone.
    A Ptr may be taken and released on any thread; the drawing is for the message thread.
*/
class VindleLook : public juce::LookAndFeel_V3,
                   public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<VindleLook>;

    /** Depths of a bevel. */
    static constexpr float raised = 10.0f;
    static constexpr float sunken = -10.0f;

    /** Stands for getCornerSize, as every negative corner size does. */
    static constexpr float defaultCorner = -1.0f;

    static Ptr getInstance();
    ~VindleLook() override;

    static constexpr float getCornerSize() { return 5.0f; }

    /** The font for text in a box of the given height. */
    static juce::Font getTextFont (float size);

    /** Outlines and shades an area: raised for a positive depth, else sunken. */
    static void drawBevel (juce::Graphics&,
                           float x,
                           float y,
                           float width,
                           float height,
                           float depth,
                           float cornerSize = defaultCorner,
                           juce::Colour = colours::baseGrey);
    static void drawBevel (juce::Graphics&, juce::Rectangle<int> area, float depth);

    static void
    fillRoundedArea (juce::Graphics&, float x, float y, float width, float height, float cornerSize = defaultCorner);
    static void fillRoundedArea (juce::Graphics&, juce::Rectangle<int> area);

    static void fillRoundedAreaWithColour (
        juce::Graphics&, float x, float y, float width, float height, float cornerSize, juce::Colour);
    static void fillRoundedAreaWithColour (juce::Graphics&, juce::Rectangle<int> area, juce::Colour);

    /** Fits the text into the area. In an area that is taller than wide it runs from top to bottom. */
    static void drawTextInBox (juce::Graphics&,
                               const juce::String& text,
                               juce::Rectangle<float> area,
                               juce::Justification,
                               juce::Colour = colours::textLight);

    int getDefaultScrollbarWidth() override { return sizes::unit; }
    int getScrollbarButtonSize (juce::ScrollBar&) override { return sizes::unit; }
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int, int, int, int, bool, int, int, bool, bool) override;
    void drawScrollbarButton (juce::Graphics&, juce::ScrollBar&, int, int, int, bool, bool, bool) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool, bool) override;
    void drawDrawableButton (juce::Graphics&, juce::DrawableButton&, bool, bool) override;

    void drawLabel (juce::Graphics&, juce::Label&) override;
    void fillTextEditorBackground (juce::Graphics&, int, int, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) override;
    void drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&) override;

    juce::Font getPopupMenuFont() override;
    void drawPopupMenuBackground (juce::Graphics&, int, int) override;
    void drawMenuBarBackground (juce::Graphics&, int, int, bool, juce::MenuBarComponent&) override;
    void drawMenuBarItem (
        juce::Graphics&, int, int, int, const juce::String&, bool, bool, bool, juce::MenuBarComponent&) override;

    void drawLinearSlider (
        juce::Graphics&, int, int, int, int, float, float, float, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int, int, int, int, float, float, float, juce::Slider&) override;

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>&, juce::TextLayout&) override;
    void drawDocumentWindowTitleBar (
        juce::DocumentWindow&, juce::Graphics&, int, int, int, int, const juce::Image*, bool) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;

    juce::Button* createFileBrowserGoUpButton() override;
    void drawFileBrowserRow (juce::Graphics&,
                             int,
                             int,
                             const juce::File&,
                             const juce::String&,
                             juce::Image*,
                             const juce::String&,
                             const juce::String&,
                             bool,
                             bool,
                             int,
                             juce::DirectoryContentsDisplayComponent&) override;

    int getTabButtonSpaceAroundImage() override { return 0; }
    int getTabButtonOverlap (int) override { return 0; }
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool, bool) override;

    void drawPropertyPanelSectionHeader (juce::Graphics&, const juce::String&, bool, int, int) override;
    void drawPropertyComponentBackground (juce::Graphics&, int, int, juce::PropertyComponent&) override {}
    void drawPropertyComponentLabel (juce::Graphics&, int, int, juce::PropertyComponent&) override;
    juce::Rectangle<int> getPropertyComponentContentPosition (juce::PropertyComponent&) override;

    void drawTableHeaderColumn (
        juce::Graphics&, juce::TableHeaderComponent&, const juce::String&, int, int, int, bool, bool, int) override;

private:
    friend Ptr;

    VindleLook();

    /** How a Ptr lets go. This one deletes the look itself, under the lock, so that getInstance never finds it dying. */
    bool decReferenceCountWithoutDeleting() noexcept;

    static void becomeDefault();
    void setColours();

    juce::Path comboBoxArrow;
};

} // namespace vrnx
