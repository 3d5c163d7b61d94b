#pragma once

#include "engine/fx/MultiFXChainElement.h"
#include "modulation/views/ToolbarSlider.h"

namespace vrnx
{

/** The base of the views that show an element's parameters as sliders. Does nothing once the element is gone. */
class MultiFXSliders : public juce::Component,
                       public juce::ChangeListener
{
public:
    ~MultiFXSliders() override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

protected:
    explicit MultiFXSliders (MultiFXChainElement&);

    /** Called when the element has changed, to choose the parameters for showSliders. */
    virtual void rebuild (MultiFXChainElement&) = 0;

    /** Replaces the sliders, and lays the view out. */
    void showSliders (const juce::Array<Parameter*>&);

    juce::WeakReference<MultiFXChainElement> element;

    /** In the order of their parameters. */
    juce::OwnedArray<ToolbarSlider> sliders;
};

} // namespace vrnx
