/*
 * Keeps a set of sliders in step with an element's parameters. A change message leads to the
 * subclass's rebuild, which passes its choice to showSliders.
 */
#include "engine/fx/views/MultiFXSliders.h"

namespace vrnx
{

MultiFXSliders::MultiFXSliders (MultiFXChainElement& elementToShow) : element (&elementToShow)
{
    // The subclasses call their own rebuild when constructed, as it is still pure virtual here.
    element->addChangeListener (this);
}

MultiFXSliders::~MultiFXSliders()
{
    if (element != nullptr)
        element->removeChangeListener (this);
}

void MultiFXSliders::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (element != nullptr)
        rebuild (*element);
}

void MultiFXSliders::showSliders (const juce::Array<Parameter*>& parameters)
{
    const auto isShownBy = [] (Parameter* parameter, ToolbarSlider* slider)
    { return slider->getMainParameter() == parameter; };

    // Replacing sliders that are still right would end the gesture that the user is making on one.
    if (! std::equal (parameters.begin(), parameters.end(), sliders.begin(), sliders.end(), isShownBy))
    {
        sliders.clear();

        for (auto* parameter : parameters)
            addAndMakeVisible (sliders.add (std::make_unique<ToolbarSlider> (parameter, juce::String(), false)));
    }

    // Needed even if the sliders stay, because rebuild may have changed what else is visible.
    resized();
}

} // namespace vrnx
