#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx::test
{

/** The child at that distance from the left edge of a row. */
inline juce::Component& childAt (const juce::Component& row, int x)
{
    for (auto* child : row.getChildren())
        if (child->getBounds().contains (x, 1))
            return *child;

    throw std::out_of_range ("no child there");
}

} // namespace vrnx::test
