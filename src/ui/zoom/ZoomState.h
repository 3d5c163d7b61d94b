#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** How far a view is zoomed and scrolled. Doubles, since a float cannot name one pixel among hundreds of millions. */
struct ZoomState
{
    /** At 1 the whole content spans the view. */
    double xZoom = 1.0;
    double yZoom = 1.0;

    /** The content's position, in widths and heights of the view: negative when it has moved left or up. */
    double xOffset = 0.0;
    double yOffset = 0.0;

    static ZoomState fromXml (const juce::XmlElement&);
    std::unique_ptr<juce::XmlElement> toXml (const juce::String& tag) const;
};

} // namespace vrnx
