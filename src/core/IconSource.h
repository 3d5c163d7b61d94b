#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** An object that is shown by an icon of the SVGIcon set. */
class IconSource
{
public:
    virtual ~IconSource() = default;

    virtual juce::String getIconName() const = 0;
};

} // namespace vrnx
