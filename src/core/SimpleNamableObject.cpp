/*
 * Keeps the name and its lock flag, and tells listeners of changes.
 */
#include "core/SimpleNamableObject.h"

namespace vrnx
{

void SimpleNamableObject::setName (const juce::String& newName, bool force)
{
    const auto differs = newName != name;

    if (differs)
        name = newName;

    if (differs || force)
        nameChanged();
}

void SimpleNamableObject::setNameLocked (bool shouldBeLocked)
{
    nameLocked = shouldBeLocked;
    // Sent even when the flag keeps its value.
    sendChangeMessage();
}

} // namespace vrnx
