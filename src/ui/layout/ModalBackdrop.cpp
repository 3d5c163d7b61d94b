#include "ui/layout/ModalBackdrop.h"

#include "ui/look/Style.h"

namespace vrnx
{

LayoutSlotProvider::ModalBackdrop::~ModalBackdrop()
{
    animator.cancelAnimation (this, false);
    releasePanel();
}

void LayoutSlotProvider::ModalBackdrop::show (juce::Component& newPanel, juce::BorderSize<int> newInsets)
{
    // Showing it afresh would make it blink, and take the keyboard from whoever is typing in it.
    if (&newPanel == panel)
        return;

    releasePanel();
    panel = &newPanel;
    insets = newInsets;

    newPanel.addComponentListener (this);
    addAndMakeVisible (newPanel);
    resized();

    setAlpha (0.0f);
    setVisible (true);
    toFront (false);
    fadeIn();
}

void LayoutSlotProvider::ModalBackdrop::cover (juce::Rectangle<int> area)
{
    setBounds (area);

    if (animator.isAnimating (this))
        fadeIn();
}

void LayoutSlotProvider::ModalBackdrop::paint (juce::Graphics& g)
{
    g.fillAll (colours::darkGrey);
}

void LayoutSlotProvider::ModalBackdrop::resized()
{
    if (panel == nullptr)
        return;

    if (insets != juce::BorderSize<int>())
        panel->setBounds (getInsetArea());
    else if (! panel->getBounds().isEmpty())
        panel->setBounds (getLocalBounds().withSizeKeepingCentre (panel->getWidth(), panel->getHeight()));
    else
        panel->setBounds (getLocalBounds());
}

void LayoutSlotProvider::ModalBackdrop::componentBeingDeleted (juce::Component&)
{
    animator.cancelAnimation (this, false);
    releasePanel();
    setVisible (false);
}

void LayoutSlotProvider::ModalBackdrop::releasePanel()
{
    if (auto* previous = std::exchange (panel, nullptr).getComponent())
    {
        previous->removeComponentListener (this);
        removeChildComponent (previous);
    }
}

void LayoutSlotProvider::ModalBackdrop::fadeIn()
{
    animator.animateComponent (this, getBounds(), shownAlpha, fadeMilliseconds, false, 1.0, 1.0);
}

juce::Rectangle<int> LayoutSlotProvider::ModalBackdrop::getInsetArea() const
{
    const auto area = insets.subtractedFrom (getLocalBounds());

    return area
        .withSizeKeepingCentre (juce::jmax (area.getWidth(), minPanelWidth),
                                juce::jmax (area.getHeight(), minPanelHeight))
        .constrainedWithin (getLocalBounds());
}

} // namespace vrnx
