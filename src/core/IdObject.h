#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

/** An object with an identity, by which stored documents refer to it. A new object gets a random one. */
class IdObject : public virtual juce::ChangeBroadcaster
{
public:
    juce::Uuid getId() const { return id; }

    /** Sends a change message if the identity differs from the current one. */
    void setId (const juce::Uuid& newId);

    /** Draws a fresh identity, as a duplicate needs. */
    void renewId();

private:
    juce::Uuid id;
};

} // namespace vrnx
