#pragma once

#include "ui/look/VindleLook.h"

namespace vrnx
{

/** Lays a raised bevel over its children and whatever lies beneath it, and lets every click through. */
class BevelOverlayComp : public juce::Component
{
public:
    BevelOverlayComp()
    {
        setInterceptsMouseClicks (false, false);
        setBufferedToImage (true);
    }

    void paintOverChildren (juce::Graphics& g) override
    {
        VindleLook::drawBevel (g, getLocalBounds(), VindleLook::raised);
    }
};

} // namespace vrnx
