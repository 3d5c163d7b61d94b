/*
 * Enters a MIDI port into the MIDI ports of its audio node, takes it out again on destruction, and
 * accepts only other MIDI ports whose nodes do not feed its own.
 */
#include "engine/routing/MidiPort.h"

#include "engine/routing/AudioNode.h"

namespace vrnx
{

MidiPort::MidiPort (PortList& list, PortDirection portDirection)
    : TypedNodePort (list, portDirection, juce::Colours::grey)
{
    events.ensureSize (reservedBytes);

    if (auto* node = getAudioNode())
        node->midiPorts.add (*this);
}

MidiPort::~MidiPort()
{
    if (auto* node = getAudioNode())
        node->midiPorts.remove (*this);
}

AudioNode* MidiPort::getAudioNode() const
{
    return dynamic_cast<AudioNode*> (getNode());
}

bool MidiPort::canConnectTo (const NodePort& other) const
{
    return dynamic_cast<const MidiPort*> (&other) != nullptr && mayFeed (*this, other);
}

} // namespace vrnx
