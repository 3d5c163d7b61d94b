#include "ui/layout/OverLayComponent.h"

#include "ui/layout/LayoutSlotProvider.h"
#include "ui/layout/LayoutSlotSource.h"
#include "ui/look/Style.h"

namespace vrnx
{

OverLayComponent::OverLayComponent (LayoutSlotProvider& slots,
                                    std::unique_ptr<juce::Component> panel,
                                    LayoutSlotSource& owner)
    : provider (&slots),
      source (owner),
      content (std::move (panel))
{
    addAndMakeVisible (closeButton);
    addAndMakeVisible (title);
    addAndMakeVisible (*content);

    closeButton.onClick = [this] { source.hideFromOverlay(); };
    source.addChangeListener (this);
    updateTitle();
}

OverLayComponent::~OverLayComponent()
{
    source.removeChangeListener (this);
}

LayoutSlotProvider* OverLayComponent::getProvider() const
{
    return provider;
}

void OverLayComponent::setProvider (LayoutSlotProvider& newProvider)
{
    provider = &newProvider;
}

void OverLayComponent::paint (juce::Graphics& g)
{
    g.fillAll (colours::darkGrey);
}

void OverLayComponent::resized()
{
    auto area = getLocalBounds();
    auto titleRow = area.removeFromTop (sizes::unit);

    closeButton.setBounds (titleRow.removeFromRight (sizes::unit));
    title.setBounds (titleRow);
    content->setBounds (area);
}

void OverLayComponent::changeListenerCallback (juce::ChangeBroadcaster*)
{
    updateTitle();
}

void OverLayComponent::updateTitle()
{
    title.setText (source.getName(), juce::dontSendNotification);
}

} // namespace vrnx
