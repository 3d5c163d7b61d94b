#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the whole interface. */
namespace vrnx::colours
{

inline const juce::Colour baseGrey { 82, 81, 80 };
inline const juce::Colour lightGrey = baseGrey.withMultipliedBrightness (2.0f);
inline const juce::Colour darkGrey = baseGrey.withMultipliedBrightness (0.5f);
inline const juce::Colour darkGreyTranslucent = darkGrey.withAlpha (0.75f);
inline const juce::Colour midGrey = juce::Colour (0x80, 0x80, 0x80).withMultipliedBrightness (1.5f);
inline const juce::Colour accentBlue { 108, 150, 196 };
inline const juce::Colour accentBlueFaint = accentBlue.withAlpha (0.2f);
inline const juce::Colour textDark { 0, 0, 0 };
inline const juce::Colour textLight { 255, 255, 255 };
inline const juce::Colour textLightDim = textLight.withMultipliedBrightness (0.75f);

} // namespace vrnx::colours

/** The sizes, in pixels, that layouts are made of. */
namespace vrnx::sizes
{

/** An icon, a button, a scrollbar, the height of a row. */
constexpr int unit = 18;

/** What the widths of sliders and bars are multiples of. */
constexpr int wideUnit = 30;

} // namespace vrnx::sizes
