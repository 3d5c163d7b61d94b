#pragma once

#include "core/HistorySource.h"
#include "core/LockSource.h"
#include "parameters/views/ParameterSlider.h"

namespace vrnx
{

/** A parameter's name and value, floating under a slider that has room only for an icon. The CompPopup owns it. */
class ParameterPopup : public juce::Component,
                       public LockSource,
                       public HistorySource
{
public:
    ParameterPopup (Parameter&, juce::Component& anchor);

    /** With editText the popup is ready for typing, and does not fade. */
    static void show (Parameter&, juce::Component& anchor, bool editText);

    juce::CriticalSection& getLock() override;
    VRNXHistory* getHistory() override;

    void resized() override;

    /** The title is a handle to move the popup by. */
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    static constexpr float maxTitleWidth = 250.0f;
    static constexpr int textMargin = 10;

    void updateSize();
    int getExpandButtonWidth() const;

    SafePointer<juce::Component> anchor;
    juce::Label title;
    ParameterSlider slider;
    juce::DrawableButton expandButton { "expand", juce::DrawableButton::ImageOnButtonBackground };
    std::unique_ptr<juce::Component> expandedEditor;
    juce::ComponentDragger dragger;
};

} // namespace vrnx
