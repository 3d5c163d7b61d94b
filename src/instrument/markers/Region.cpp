/*
 * Derives a span from two markers, its own or borrowed ones, and listens to both, so that a move
 * of either arrives in classMessageReceived. Setters that move both run inside changeAsOne, which
 * holds back the class message until the second marker is in place. The start is placed before the
 * length, because the end is worked out from it.
 */
#include "instrument/markers/Region.h"

#include "instrument/markers/Loop.h"

namespace vrnx
{

namespace
{
float readFloat (const juce::XmlElement& element, juce::StringRef attribute, float fallback)
{
    const auto stored = element.getDoubleAttribute (attribute, fallback);
    // NaN fails this comparison too, so it gives the fallback, as does 1e300, which no float can
    // hold.
    return std::abs (stored) <= std::numeric_limits<float>::max() ? (float) stored : fallback;
}
} // namespace

Region::Region() : Region (nullptr, nullptr) {}

Region::Region (Part* ownerPart) : Region()
{
    setOwner (ownerPart);
}

Region::Region (Marker* start, Marker* end)
    : startMarker (start != nullptr ? *start : ownStart),
      endMarker (end != nullptr ? *end : ownEnd)
{
    // Borrowed markers are moved and renamed as well. Each is placed before the region listens to
    // it.
    startMarker.setPosition (0.0, true);
    startMarker.addClassListener (this);
    startMarker.setName ("Start");

    endMarker.setPosition (1.0, true);
    endMarker.addClassListener (this);
    endMarker.setName ("End");
}

Region::~Region()
{
    masterReference.clear();

    if (loop != nullptr)
        loop->removeRegion (this, false);

    startMarker.removeClassListener (this);
    endMarker.removeClassListener (this);
}

void Region::setOwner (Part* newOwner)
{
    owner = newOwner;
    startMarker.setOwner (newOwner);
    endMarker.setOwner (newOwner);

    // Without an owner the length in samples drops to 0, though no marker has moved.
    if (newOwner == nullptr)
        sendClassMessage (spanChanged);
}

Loop* Region::getLoop() const
{
    return loop;
}

void Region::setLoop (Loop* newLoop)
{
    loop = newLoop;

    // A borrowed marker that a loop lists needs its link, to tell that loop of its end.
    for (auto* marker : { &startMarker, &endMarker })
        if (marker->getLoop() == nullptr || ! marker->getLoop()->getMarkers().contains (marker))
            marker->setLoop (newLoop);
}

int Region::getLengthInSamples() const
{
    if (owner == nullptr)
        return 0;

    constexpr double largest = std::numeric_limits<int>::max();
    return (int) std::clamp ((endMarker.getPosition() - startMarker.getPosition()) * owner->getLength(), -largest,
                             largest);
}

void Region::setLength (float length, bool shouldClamp)
{
    // A minimum of 100 samples in a part of 1000 turns 0.05 into 0.1. The end's upper limit is
    // applied later and can still cut that short.
    if (owner != nullptr && owner->getLength() != 0.0)
        length = std::max (length, (float) (minimumLength / owner->getLength()));

    endMarker.setPosition (startMarker.getPosition() + length, shouldClamp);
}

void Region::setStartAndLength (float start, float length, bool shouldClamp)
{
    changeAsOne (
        [&]
        {
            // When clamped, the start stops at the old end: for a region from 0 to 0.2, a request
            // for start 0.5 and length 0.2 gives 0.2 to 0.4.
            setStart (start, shouldClamp);
            setLength (length, shouldClamp);
        });
}

void Region::moveTo (float start)
{
    const auto length = getLength();
    const auto earliest = startMarker.getMinimum(), latest = endMarker.getMaximum() - length;
    // With length 0.3 and limit 1, a request for 0.9 aims at 0.7. A region that starts at 0 gets
    // as far as 0.3 in this call.
    const auto target = (float) (start < earliest ? earliest : std::min ((double) start, latest));

    changeAsOne (
        [&]
        {
            // The start cannot pass the end, which follows it: a move forward goes at most one length at a time.
            setStart (target, true);
            setLength (length, true);
        });
}

void Region::changeAsOne (const std::function<void()>& change)
{
    {
        const juce::ScopedValueSetter<bool> changing (isChangingAsOne, true);
        change();
    }

    // The setter has restored the flag by now, so in a nested call it is still true and the
    // outermost call sends the message. If neither marker moved, none is due.
    if (! isChangingAsOne && std::exchange (isMessageDue, false))
        sendClassMessage (spanChanged);
}

void Region::setLowerLimit (int limit)
{
    startMarker.setMinimum (limit);
    endMarker.setMinimum (startMarker.getPosition());
}

void Region::setUpperLimit (int limit)
{
    endMarker.setMaximum (limit);
    startMarker.setMaximum (endMarker.getPosition());
}

void Region::setVisible (bool shouldBeVisible)
{
    visible = shouldBeVisible;
    startMarker.setVisible (visible);
    endMarker.setVisible (visible);
    sendChangeMessage();
}

void Region::setHighlight (float amount)
{
    highlight = amount;
    sendChangeMessage();
}

std::unique_ptr<juce::XmlElement> Region::createXml (const juce::String& tag) const
{
    auto element = std::make_unique<juce::XmlElement> (tag.isNotEmpty() ? tag : getXmlTag());
    element->setAttribute (startAttribute, getStart());
    element->setAttribute (lengthAttribute, getLength());
    return element;
}

void Region::readXml (const juce::XmlElement& element)
{
    // Unclamped, so the start is not held back by the old end. The minimum length still applies.
    setStartAndLength (readFloat (element, startAttribute, 0.0f), readFloat (element, lengthAttribute, 1.0f), false);
}

void Region::copyFrom (const Region& other)
{
    name = other.name;
    setStartAndLength (other.getStart(), other.getLength(), false);
}

void Region::classMessageReceived (ClassMessageBroadcaster* sender, int message)
{
    if (message != Marker::positionChanged)
    {
        sendClassMessage (dragEnded);
    }
    else if (sender == &startMarker || sender == &endMarker)
    {
        sendChangeMessage();

        if (isChangingAsOne)
            isMessageDue = true;
        else
            sendClassMessage (spanChanged);

        // Runs for each marker move, even in the middle of a joint change, when the other marker
        // may still be in its old place.
        regionChanged();
    }
}

} // namespace vrnx
