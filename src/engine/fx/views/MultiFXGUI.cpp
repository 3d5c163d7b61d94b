/*
 * Shows an element's main parameters and offers the full view if there are more. Each change of
 * the element goes through rebuild, which picks the sliders, to one of two layouts.
 */
#include "engine/fx/views/MultiFXGUI.h"

#include "ui/look/Style.h"

namespace vrnx
{

MultiFXGUI::MultiFXGUI (MultiFXChainElement& elementToShow, bool shouldBeCompact)
    : MultiFXSliders (elementToShow),
      compact (shouldBeCompact)
{
    moreButton.addListener (this);
    addChildComponent (moreButton);

    elementToShow.showInOverlay();
    MultiFXGUI::rebuild (elementToShow);
}

void MultiFXGUI::rebuild (MultiFXChainElement& shown)
{
    const auto mainParameters = shown.getMainParameters();

    // Has to come before showSliders, which ends in resized, where a visible button takes up a
    // cell.
    moreButton.setVisible (mainParameters.size() < shown.getParameters().size());
    showSliders (mainParameters);
}

void MultiFXGUI::buttonClicked (juce::Button*)
{
    if (element != nullptr)
        element->attachToProvider (this);
}

void MultiFXGUI::resized()
{
    // Without sliders and button, the cell width would be divided by zero.
    if (sliders.isEmpty())
        return;

    if (compact)
        layOutSideBySide();
    else
        layOutAsRows();
}

void MultiFXGUI::layOutSideBySide()
{
    // A width of 205 for three sliders and the button gives cells of 51. The spare pixel stays in
    // front of the button.
    const auto cellWidth = getWidth() / (sliders.size() + (moreButton.isVisible() ? 1 : 0));
    auto area = getLocalBounds();

    for (auto* slider : sliders)
        slider->setBounds (area.removeFromLeft (cellWidth));

    moreButton.setBounds (area.removeFromRight (cellWidth));
}

void MultiFXGUI::layOutAsRows()
{
    for (int i = 0; i < sliders.size(); ++i)
        sliders[i]->setBounds (0, (i + 1) * sizes::unit, getWidth(), sizes::unit);
}

} // namespace vrnx
