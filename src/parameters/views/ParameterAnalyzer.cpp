#include "parameters/views/ParameterAnalyzer.h"

namespace vrnx
{

ParameterAnalyzer::ParameterAnalyzer (Parameter* parameter)
{
    nameLabel.setJustificationType (juce::Justification::centred);
    unitLabel.setJustificationType (juce::Justification::centred);

    addAndMakeVisible (icon);
    addAndMakeVisible (nameLabel);
    setParameter (parameter);
    addAndMakeVisible (unitLabel);
}

void ParameterAnalyzer::setParameter (Parameter* parameter)
{
    if (parameter == nullptr)
        return;

    slider = std::make_unique<ParameterSlider> (parameter, juce::String(), true);
    slider->setShowsPopup (false);
    addAndMakeVisible (*slider);

    const auto iconName = parameter->getIconName();
    icon.setIconName (iconName.isNotEmpty() ? iconName : "start");
    nameLabel.setText (parameter->getDisplayName(), juce::dontSendNotification);
    unitLabel.setText (parameter->getUnit(), juce::dontSendNotification);
    resized();
}

void ParameterAnalyzer::resized()
{
    if (slider == nullptr)
        return;

    auto area = getLocalBounds();
    icon.setBounds (area.removeFromLeft (getHeight()));

    auto topRow = area.removeFromTop (sizes::unit);
    slider->setBounds (topRow.removeFromRight (columnWidth));

    const auto isOneRow = getHeight() == sizes::unit;
    nameLabel.setBounds (isOneRow ? topRow.removeFromLeft (columnWidth) : topRow);
    unitLabel.setBounds (isOneRow ? topRow : area);
}

} // namespace vrnx
