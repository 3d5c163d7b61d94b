#include "parameters/TypedNumber.h"

namespace vrnx
{

std::optional<double> readTypedNumber (const juce::String& text, const juce::String& unit)
{
    auto trimmed = text.trim();

    if (unit.isNotEmpty() && trimmed.endsWithIgnoreCase (unit))
        trimmed = trimmed.dropLastCharacters (unit.length()).trimEnd();

    if (! trimmed.containsAnyOf ("0123456789"))
        return std::nullopt;

    auto position = trimmed.getCharPointer();
    const auto value = juce::CharacterFunctions::readDoubleValue (position);

    if (! position.isEmpty() || ! std::isfinite (value))
        return std::nullopt;

    return value;
}

} // namespace vrnx
