/*
 * Shows all of an element's parameters as square sliders that wrap at the right edge.
 */
#include "engine/fx/views/MultiFXEditor.h"

namespace vrnx
{

MultiFXEditor::MultiFXEditor (MultiFXChainElement& elementToShow) : MultiFXSliders (elementToShow)
{
    MultiFXEditor::rebuild (elementToShow);
}

void MultiFXEditor::resized()
{
    // At least 1, since fewer than three sliders would otherwise lead to a division by zero.
    const auto numColumns = std::max (sliders.size() / numRows, 1);
    const auto side = std::min (getHeight() / numRows, getWidth() / numColumns);
    juce::Rectangle<int> square (side, side);

    for (auto* slider : sliders)
    {
        slider->setBounds (square);
        square.translate (side, 0);

        if (square.getRight() > getWidth())
            square.setPosition (0, square.getBottom());
    }
}

} // namespace vrnx
