#pragma once

#include "ui/look/VindleLook.h"

namespace vrnx
{

/** Tints the view of a highlighted connection, or of one of its ends. */
inline void paintModulationHighlight (juce::Graphics& g, juce::Rectangle<int> area)
{
    constexpr auto alpha = 0.3f;
    VindleLook::fillRoundedAreaWithColour (g, area, colours::accentBlue.withAlpha (alpha));
}

} // namespace vrnx
