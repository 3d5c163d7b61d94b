#include "parameters/views/ParameterPopup.h"

#include "core/VRNXHistory.h"
#include "ui/CompPopup.h"

namespace vrnx
{

ParameterPopup::ParameterPopup (Parameter& parameter, juce::Component& anchorComponent)
    : anchor (&anchorComponent),
      slider (&parameter, {}, true),
      expandedEditor (parameter.createExpandedEditor())
{
    addAndMakeVisible (slider);
    addAndMakeVisible (title);
    addAndMakeVisible (expandButton);

    title.setJustificationType (juce::Justification::centred);
    title.addMouseListener (this, false);

    expandButton.setEnabled (expandedEditor != nullptr);
    expandButton.setClickingTogglesState (true);
    expandButton.onClick = [this] { updateSize(); };

    if (expandedEditor != nullptr)
        addAndMakeVisible (*expandedEditor);

    updateSize();
}

void ParameterPopup::show (Parameter& parameter, juce::Component& anchor, bool editText)
{
    auto& holder = *CompPopup::getInstance();
    auto* popup = dynamic_cast<ParameterPopup*> (holder.getContent());
    std::unique_ptr<ParameterPopup> fresh;

    if (popup == nullptr || popup->slider.getMainParameter() != &parameter)
    {
        fresh = std::make_unique<ParameterPopup> (parameter, anchor);
        popup = fresh.get();
    }

    popup->anchor = &anchor;
    holder.show (std::move (fresh), &anchor);

    if (editText)
        popup->slider.showEditor();
}

juce::CriticalSection& ParameterPopup::getLock()
{
    return findLockFor (anchor);
}

VRNXHistory* ParameterPopup::getHistory()
{
    return VRNXHistory::findForComponent (anchor);
}

void ParameterPopup::resized()
{
    auto area = getLocalBounds();
    auto titleRow = area.removeFromTop (sizes::unit);

    expandButton.setBounds (titleRow.removeFromRight (getExpandButtonWidth()));
    title.setBounds (titleRow);
    slider.setBounds (area.removeFromTop (sizes::unit));

    if (expandedEditor != nullptr)
        expandedEditor->setBounds (area.withHeight (expandedEditor->getHeight()));
}

void ParameterPopup::mouseDown (const juce::MouseEvent& event)
{
    if (auto* holder = getParentComponent(); holder != nullptr && event.eventComponent == &title)
        dragger.startDraggingComponent (holder, event);
}

void ParameterPopup::mouseDrag (const juce::MouseEvent& event)
{
    if (auto* holder = getParentComponent(); holder != nullptr && event.eventComponent == &title)
        dragger.dragComponent (holder, event, nullptr);
}

void ParameterPopup::updateSize()
{
    const auto* parameter = slider.getMainParameter();

    if (parameter == nullptr)
        return;

    const juce::Font font;
    const auto nameWidth = juce::jmin (font.getStringWidthFloat (parameter->getDisplayName()), maxTitleWidth);
    const auto textWidth = juce::jmax (nameWidth, font.getStringWidthFloat (parameter->getValueText()));
    const auto isExpanded = expandedEditor != nullptr && expandButton.getToggleState();

    title.setText (parameter->getDisplayName(), juce::dontSendNotification);
    setSize (juce::roundToInt (textWidth) + textMargin + getExpandButtonWidth(),
             2 * sizes::unit + (isExpanded ? expandedEditor->getHeight() : 0));
}

int ParameterPopup::getExpandButtonWidth() const
{
    return expandButton.isEnabled() ? sizes::unit : 0;
}

} // namespace vrnx
