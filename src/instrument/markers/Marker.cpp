/*
 * Moves a marker by changing its parameter value, with setPosition applying snapping, limits and
 * messages in turn. Positions are fractions, and the owner's length turns them into samples and
 * back.
 */
#include "instrument/markers/Marker.h"

#include "instrument/markers/Loop.h"

namespace vrnx
{

Marker::Marker (const juce::String& markerName) : Marker (nullptr, markerName) {}

Marker::Marker (Part* ownerPart, const juce::String& markerName)
    : SimpleParameter (markerName, 0.0, 1.0, 0.0),
      owner (ownerPart)
{
    setClamping (false);
}

Marker::~Marker()
{
    // False, since the marker is being destroyed already.
    if (loop != nullptr)
        loop->removeMarker (this, false);
}

bool Marker::setPosition (double position, bool shouldClamp)
{
    if (snaps)
        position = snap (position);

    // The bounds of a region's markers can cross, which std::clamp does not allow.
    if (shouldClamp)
        position = position < getMinimum() ? getMinimum() : std::min (position, getMaximum());

    // NaN passes the clamp unchanged and is stopped here, as an unclamped infinity is. A position
    // that stays the same sends no message.
    if (position == getPosition() || ! std::isfinite (position))
        return false;

    setValue (position);
    sendClassMessage (positionChanged);
    sendChangeMessage();
    return true;
}

double Marker::snap (double position) const
{
    const auto* part = getOwner();
    const auto length = part != nullptr ? part->getLength() : 0.0;

    if (length <= 0.0)
        return position;

    const auto unsnapped = position * length;
    const auto snapped = part->snapPosition (unsnapped);
    // With 1000 samples and a snap point at 250, 0.26 becomes 260, then 250, then 0.25. An
    // unsnapped position is returned as it came, free of rounding.
    return snapped != unsnapped ? snapped / length : position;
}

double Marker::getAbsolutePosition() const
{
    const auto* part = getOwner();
    return part != nullptr ? part->getLength() * getPosition() : getPosition();
}

void Marker::setAbsolutePosition (double positionInSamples, bool shouldClamp)
{
    if (const auto* part = getOwner(); part != nullptr && part->getLength() > 0.0)
        setPosition (positionInSamples / part->getLength(), shouldClamp);
}

Part* Marker::getOwner() const
{
    const juce::SpinLock::ScopedLockType guard (ownerLock);
    return owner;
}

void Marker::setOwner (Part* newOwner)
{
    juce::WeakReference<Part> link (newOwner);

    // The lock covers the swap alone; the old reference is released after it, when link goes out
    // of scope.
    const juce::SpinLock::ScopedLockType guard (ownerLock);
    std::swap (owner, link);
}

Loop* Marker::getLoop() const
{
    return loop;
}

void Marker::setLoop (Loop* newLoop)
{
    loop = newLoop;
}

void Marker::setVisible (bool shouldBeVisible)
{
    visible = shouldBeVisible;
    sendChangeMessage();
}

} // namespace vrnx
