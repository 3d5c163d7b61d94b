/*
 * Calls the listeners directly before returning, unless a pending skip uses up the message.
 */
#include "core/ClassMessageBroadcaster.h"

#include "core/Backwards.h"

namespace vrnx
{

void ClassMessageBroadcaster::sendClassMessage (int message)
{
    if (messagesToSkip > 0)
    {
        --messagesToSkip;
        return;
    }

    // The walk runs over a copy, and contains() passes over listeners that an earlier one has just
    // removed.
    for (auto* listener : backwards (juce::Array (classListeners)))
        if (classListeners.contains (listener))
            listener->classMessageReceived (this, message);
}

} // namespace vrnx
