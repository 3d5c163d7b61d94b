#include "ui/layout/ModalBackdrop.h"

#include "ui/look/Style.h"

namespace vrnx
{

LayoutSlotProvider::ModalBackdrop::ModalBackdrop()
{
    animator.addChangeListener (this);
}

LayoutSlotProvider::ModalBackdrop::~ModalBackdrop()
{
    animator.removeChangeListener (this);
    animator.cancelAnimation (this, false);
    releasePanel();
}

void LayoutSlotProvider::ModalBackdrop::show (juce::Component& newPanel, juce::BorderSize<int> newInsets)
{
    releasePanel();
    panel = &newPanel;
    insets = newInsets;

    newPanel.addComponentListener (this);
    addAndMakeVisible (newPanel);
    resized();

    setAlpha (0.0f);
    setVisible (true);
    toFront (false);
    fadeTo (shownAlpha);
}

void LayoutSlotProvider::ModalBackdrop::fadeOut()
{
    fadeTo (0.0f);
}

void LayoutSlotProvider::ModalBackdrop::cover (juce::Rectangle<int> area)
{
    setBounds (area);

    if (animator.isAnimating (this))
        fadeTo (targetAlpha);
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

void LayoutSlotProvider::ModalBackdrop::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (targetAlpha == 0.0f && getAlpha() == 0.0f)
        setVisible (false);
}

void LayoutSlotProvider::ModalBackdrop::componentBeingDeleted (juce::Component&)
{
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

void LayoutSlotProvider::ModalBackdrop::fadeTo (float alpha)
{
    targetAlpha = alpha;
    animator.animateComponent (this, getBounds(), alpha, fadeMilliseconds, false, 1.0, 1.0);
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
