/*
 * Lists markers and regions in plain arrays and holds those it created in owning arrays as well,
 * so taking one off the list has to clear both. What is added gets a link back, through which its
 * destructor leaves the loop. Gestures reach the listeners through one helper, and reading XML
 * goes through the same create methods that callers use.
 */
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
    // A missing attribute reads as 0, and 1.7 becomes 1. NaN is caught first, as clamping would
    // let it through.
    const auto stored = element.getDoubleAttribute (attribute);
    return std::isnan (stored) ? 0.0f : (float) std::clamp (stored, 0.0, 1.0);
}

/** Walks a copy, since a listener may leave, or remove another, while it is being told. */
template <typename Call>
void tellNewestFirst (const juce::Array<LoopListener*>& listeners, Call&& call)
{
    // The copy fixes who is due a call, and the live list decides who still gets it: a listener
    // removed on the way is skipped, one added on the way waits for the next event.
    for (auto* listener : backwards (juce::Array<LoopListener*> (listeners)))
        if (listeners.contains (listener))
            call (*listener);
}
} // namespace

Loop::Loop (Part* parentPart) : parent (parentPart) {}

Loop::~Loop()
{
    // Each region is unlinked while the loop is still whole. Created ones are deleted after this
    // body, and with a null link their destructors do not call back into the loop.
    while (auto* region = regions.getLast())
    {
        regions.removeLast();
        region->removeClassListener (this);
        region->setLoop (nullptr);
        region->setOwner (nullptr);
    }
}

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
    // Without a link the marker's destructor cannot take it off the list, so a created marker has
    // to leave through removeMarker.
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
    // Lets go without deleting, and does nothing for a marker that was added from outside.
    createdMarkers.removeObject (marker, false);
    marker->setLoop (nullptr);
    marker->removeClassListener (this);

    if (deleteIt)
        delete marker;

    sendChangeMessage();
}

void Loop::addRegion (Region* region)
{
    if (region == nullptr || regions.contains (region))
        return;

    if (auto* previous = region->getLoop())
        previous->removeRegion (region, false);

    region->setLoop (this);
    region->addClassListener (this);
    regions.add (region);
    sendChangeMessage();
}

Region* Loop::createRegion (double start, double length)
{
    auto* region = createdRegions.add (std::make_unique<Region> (this));
    // Limits apply while the region is placed: start 0.8 with length 0.5 would end at 1.3, so the
    // end stops at 1.
    region->setStartAndLength ((float) start, (float) length, true);
    addRegion (region);
    return region;
}

void Loop::removeRegion (Region* region, bool deleteIt)
{
    if (! regions.contains (region))
        return;

    regions.removeFirstMatchingValue (region);
    createdRegions.removeObject (region, false);
    // Cutting the link first keeps the destructor of a deleted region from calling this method
    // again.
    region->setLoop (nullptr);
    region->removeClassListener (this);

    if (deleteIt)
        delete region;

    sendChangeMessage();
}

void Loop::resetLimits()
{
    for (auto* marker : markers)
        marker->setMaximum (1.0);

    for (auto* region : regions)
        region->setUpperLimit (1);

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

    for (const auto* region : regions)
        element->addChildElement (region->createXml().release());

    return element;
}

void Loop::readXml (const juce::XmlElement& element)
{
    for (const auto* child : element.getChildIterator())
    {
        // Markers and regions may come in any order. Children with another tag are skipped.
        if (hasTag (*child, markerTag))
            createMarker (readFraction (*child, positionAttribute));
        else if (hasTag (*child, Region::defaultTag))
            createRegion (readFraction (*child, Region::startAttribute),
                          readFraction (*child, Region::lengthAttribute));
    }
}

} // namespace vrnx
