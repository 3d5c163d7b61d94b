#pragma once

#include "engine/fx/views/MultiFXSliders.h"

namespace vrnx
{

/** The sliders of an element's main parameters, side by side if it is compact and else one below the other.

    If the element has more parameters than those, a button shows its full view.
*/
class MultiFXGUI : public MultiFXSliders,
                   private juce::Button::Listener
{
public:
    MultiFXGUI (MultiFXChainElement&, bool shouldBeCompact);

    void resized() override;

private:
    void rebuild (MultiFXChainElement&) override;
    void buttonClicked (juce::Button*) override;

    void layOutSideBySide();
    void layOutAsRows();

    juce::TextButton moreButton { "..." };
    const bool compact;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiFXGUI)
};

} // namespace vrnx
