/*
 * Stores a new identity before announcing it; setting the same one again is silent.
 */
#include "core/IdObject.h"

namespace vrnx
{

void IdObject::setId (const juce::Uuid& newId)
{
    if (newId == id)
        return;

    id = newId;
    sendChangeMessage();
}

void IdObject::renewId()
{
    // A default-constructed Uuid is random, not null.
    setId (juce::Uuid());
}

} // namespace vrnx
