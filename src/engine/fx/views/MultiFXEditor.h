#pragma once

#include "engine/fx/views/MultiFXSliders.h"

namespace vrnx
{

/** An element's full view, for a layout slot: a square slider for every parameter. */
class MultiFXEditor : public MultiFXSliders
{
public:
    explicit MultiFXEditor (MultiFXChainElement&);

    void resized() override;

private:
    static constexpr int numRows = 3;

    void rebuild (MultiFXChainElement& shown) override { showSliders (shown.getParameters()); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiFXEditor)
};

} // namespace vrnx
