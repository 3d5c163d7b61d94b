#include "instrument/markers/Loop.h"

#include "core/Backwards.h"
#include "core/XmlDocuments.h"

namespace vrnx
{

namespace
{
constexpr auto markerTag = "marker";
constexpr auto positionAttribute = "position";

/** Stored positions count in single precision. */
float readFraction (const juce::XmlElement& element, juce::StringRef attribute)
{
    const auto stored = element.getDoubleAttribute (attribute);
    return std::isnan (stored) ? 0.0f : (float) std::clamp (stored, 0.0, 1.0);
}

/** Walks a copy, since a listener may leave, or remove another, while it is being told. */
template <typename Call>
void tellNewestFirst (const juce::Array<LoopListener*>& listeners, Call&& call)
{
    for (auto* listener : backwards (juce::Array<LoopListener*> (listeners)))
        if (listeners.contains (listener))
            call (*listener);
}
} // namespace

Loop::Loop (Part* parentPart) : parent (parentPart) {}

Loop::~Loop() = default;

double Loop::getLength() const
{
    return parent != nullptr ? parent->getLength() : 0.0;
}

void Loop::addMarker (Marker* marker)
{
    if (marker == nullptr || markers.contains (marker))
        return;

    // A marker tells only one loop of its end, so any other would be left pointing at it.
    if (auto* previous = marker->getLoop())
        previous->removeMarker (marker, false);

    marker->setLoop (this);
    markers.add (marker);
    sendChangeMessage();
}

Marker* Loop::createMarker (double position)
{
    auto* marker = createdMarkers.add (std::make_unique<Marker> (this, juce::String()));
    marker->setPosition (position, true);
    markers.add (marker);
    return marker;
}

void Loop::removeMarker (Marker* marker, bool deleteIt)
{
    if (! markers.contains (marker))
        return;

    markers.removeFirstMatchingValue (marker);
    createdMarkers.removeObject (marker, false);
    marker->setLoop (nullptr);
    marker->removeClassListener (this);

    if (deleteIt)
        delete marker;

    sendChangeMessage();
}

void Loop::resetLimits()
{
    for (auto* marker : markers)
        marker->setMaximum (1.0);

    sendChangeMessage();
}

void Loop::notifyRangeChosen (double start, double end)
{
    tellNewestFirst (listeners, [&] (LoopListener& listener) { listener.loopRangeChosen (start, end); });
}

void Loop::notifyPositionChosen (double position)
{
    tellNewestFirst (listeners, [&] (LoopListener& listener) { listener.loopPositionChosen (position); });
}

void Loop::notifyMarkerDragEnded (Marker& marker, const juce::MouseEvent& event)
{
    tellNewestFirst (listeners, [&] (LoopListener& listener) { listener.markerDragEnded (marker, event); });
}

std::unique_ptr<juce::XmlElement> Loop::createXml (const juce::String& tag) const
{
    auto element = std::make_unique<juce::XmlElement> (tag.isNotEmpty() ? tag : getXmlTag());

    for (const auto* marker : markers)
        element->createNewChildElement (markerTag)->setAttribute (positionAttribute, marker->getPosition());

    return element;
}

void Loop::readXml (const juce::XmlElement& element)
{
    for (const auto* child : element.getChildIterator())
        if (hasTag (*child, markerTag))
            createMarker (readFraction (*child, positionAttribute));
}

} // namespace vrnx
