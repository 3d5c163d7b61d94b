#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** Where a mouse event happened, in the coordinates of any component of the same window, and to the pixel.

    JUCE passes positions as floats, which far into the content of a Zoomer are out by dozens of pixels.
*/
struct PointerPosition
{
    PointerPosition (const juce::MouseEvent&, const juce::Component& relativeTo);

    juce::Point<int> getDragOffset() const { return current - pressed; }

    juce::Point<int> current;
    juce::Point<int> pressed;
};

} // namespace vrnx
