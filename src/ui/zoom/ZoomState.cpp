/*
 * Loads and saves a ZoomState through one table of attribute names and member pointers, so reading
 * and writing cannot drift apart when a field is added.
 */
#include "ui/zoom/ZoomState.h"

namespace vrnx
{

namespace
{
constexpr std::pair<const char*, double ZoomState::*> attributes[] = { { "xzoom", &ZoomState::xZoom },
                                                                       { "yzoom", &ZoomState::yZoom },
                                                                       { "xoff", &ZoomState::xOffset },
                                                                       { "yoff", &ZoomState::yOffset } };
} // namespace

ZoomState ZoomState::fromXml (const juce::XmlElement& element)
{
    ZoomState state;

    // A missing attribute falls back to the field's own default, and an infinite or NaN value is
    // skipped, so the state stays finite.
    for (const auto& [name, field] : attributes)
        if (const auto value = element.getDoubleAttribute (name, state.*field); std::isfinite (value))
            state.*field = value;

    return state;
}

std::unique_ptr<juce::XmlElement> ZoomState::toXml (const juce::String& tag) const
{
    auto element = std::make_unique<juce::XmlElement> (tag);

    for (const auto& [name, field] : attributes)
        element->setAttribute (name, this->*field);

    return element;
}

} // namespace vrnx
