#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace vrnx
{

/** Reads a number that the user typed. Text that is not wholly one finite number, such as "0,5" or "250 ms", is none,
    so that the readers keep the value instead of taking whatever digits the text begins with.

    Blanks around the number are allowed, and so is the unit that the value is shown with, in any case. Numbers are read
    as juce::String::getDoubleValue reads them.
*/
std::optional<double> readTypedNumber (const juce::String& text, const juce::String& unit = {});

} // namespace vrnx
