#pragma once

#include "engine/routing/connections/RoutingConnection.h"
#include "engine/routing/NodePort.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vrnx
{

class AudioNode;

/** MIDI has no connection class of its own: it only travels between the host and a port. */
using MidiConnection = RoutingConnection;

/** A port that carries the MIDI events of one block.

    The events belong to the audio thread, inside the render lock of the port's node.
*/
class MidiPort : public TypedNodePort<MidiConnection>
{
public:
    MidiPort (PortList&, PortDirection);
    ~MidiPort() override;

    juce::MidiBuffer& getEvents() { return events; }
    const juce::MidiBuffer& getEvents() const { return events; }

    /** Whoever fills the events says so: an input that nobody filled is emptied before its node processes. */
    void markFilled() { ++fillCount; }
    bool isFilled() const { return fillCount != 0; }
    void resetFillCount() { fillCount = 0; }

    /** Null if the port's node is of another kind. */
    AudioNode* getAudioNode() const;

    /** True for a MIDI port, of either direction, whose node does not feed this one. */
    bool canConnectTo (const NodePort& other) const override;

private:
    /** The buffer changes places with the host's, so it must be as roomy as the one that JUCE prepares there. */
    static constexpr size_t reservedBytes = 2048;

    juce::MidiBuffer events;
    unsigned int fillCount = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiPort)
};

} // namespace vrnx
