/*
 * Stacks one slider per parameter in equal rows, rebuilding them all from the product, or none
 * once it is gone.
 */
#include "frame/views/ParameterSourceGUI.h"

#include "core/Backwards.h"
#include "modulation/views/ToolbarSlider.h"

namespace vrnx
{

ParameterSourceGUI::ParameterSourceGUI (Product& productToShow) : product (&productToShow)
{
    rebuild();
}

void ParameterSourceGUI::rebuild()
{
    rows.clear();

    if (product != nullptr)
        for (auto* parameter : backwards (product->getAllParameters()))
            addAndMakeVisible (rows.add (std::make_unique<ToolbarSlider> (parameter, juce::String(), false)));

    resized();
}

void ParameterSourceGUI::resized()
{
    auto area = getLocalBounds();

    // Whole-number division: 3 rows in a height of 100 get 33 each, leaving 1 at the bottom.
    // Without rows the division is never reached.
    for (auto* row : rows)
        row->setBounds (area.removeFromTop (getHeight() / rows.size()));
}

} // namespace vrnx
