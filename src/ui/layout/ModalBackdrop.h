#pragma once

#include "ui/layout/LayoutSlotProvider.h"

namespace vrnx
{

/** Lies under a modal panel, darkens what it covers and swallows the clicks on it. It does not own the panel. */
class LayoutSlotProvider::ModalBackdrop : public juce::Component,
                                          private juce::ComponentListener
{
public:
    ~ModalBackdrop() override;

    /** Fades in, and stays until the panel is deleted. */
    void show (juce::Component& panel, juce::BorderSize<int> insets);

    /** Takes the place of setBounds, which a fade that is under way would undo. */
    void cover (juce::Rectangle<int> area);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    static constexpr float shownAlpha = 0.8f;
    static constexpr int fadeMilliseconds = 10;

    /** The insets give way where they would leave the panel less than this. */
    static constexpr int minPanelWidth = 400;
    static constexpr int minPanelHeight = 200;

    void componentBeingDeleted (juce::Component&) override;

    void releasePanel();
    void fadeIn();
    juce::Rectangle<int> getInsetArea() const;

    juce::ComponentAnimator& animator = juce::Desktop::getInstance().getAnimator();
    SafePointer<juce::Component> panel;
    juce::BorderSize<int> insets;
};

} // namespace vrnx
