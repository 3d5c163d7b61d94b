#pragma once

#include "engine/routing/AudioPort.h"
#include "engine/routing/MidiPort.h"
#include "engine/routing/OverSampledBuffer.h"
#include "engine/routing/RoutingNode.h"

namespace vrnx
{

/** A node that processes audio and MIDI. A subclass declares its ports as members and implements process:

        MidiPort midiInput { getInputs(), PortDirection::input };
        AudioPort audioOutput { getOutputs(), PortDirection::output };
*/
class AudioNode : public RoutingNode
{
public:
    static constexpr auto staticTypeName = "AudioNode";

    explicit AudioNode (const juce::Uuid& identity = {});

    const juce::Array<AudioPort*>& getAudioInputs() const { return audioPorts.inputs; }
    const juce::Array<AudioPort*>& getAudioOutputs() const { return audioPorts.outputs; }
    const juce::Array<MidiPort*>& getMidiInputs() const { return midiPorts.inputs; }
    const juce::Array<MidiPort*>& getMidiOutputs() const { return midiPorts.outputs; }

    /** The node's own work for one block, on the audio thread.

        The audio ports have the block's length, and an input that nothing fed holds silence. An output channel counts
        only once addWriter has been called on it.
    */
    virtual void process() = 0;

    virtual int getOwnLatencySamples() const { return 0; }

    /** The node's own latency, and that of the slowest way into it. */
    virtual int getTotalLatencySamples() const;

    /** Has every node that feeds this one align its outputs. */
    virtual void compensateLatency();

    /** Delays each outgoing connection by as much as its target is quicker than the slowest target. */
    void alignOutgoingConnections();

    /** To be called after the number of channels of a port has changed. */
    void refreshConnections();

    void prepareBlock (int numSamples) override;
    void render() override;

    bool isChainLink() const override { return getSourceNodes().size() == 1 && getTargetNodes().size() == 1; }
    RoutingNode* getSingleTarget() const override { return getTargetNodes().getFirst(); }

    juce::String getStaticTypeName() const override { return staticTypeName; }

protected:
    /** Off for a node that sizes its outputs itself, in process. */
    void setGrowsOutputBuffers (bool shouldGrow) { growsOutputBuffers = shouldGrow; }

    OverSampledBuffer overSampledBuffer;

private:
    friend class AudioPort;
    friend class MidiPort;

    /** The ports of one kind, which enter and leave by themselves. */
    template <typename Port>
    struct Ports
    {
        void add (Port& port) { listFor (port).add (&port); }
        void remove (Port& port) { listFor (port).removeAllInstancesOf (&port); }
        auto& listFor (const Port& port) { return port.getDirection() == PortDirection::input ? inputs : outputs; }

        juce::Array<Port*> inputs, outputs;
    };

    void silenceUnfedInputs();
    void pushOutputs();

    Ports<AudioPort> audioPorts;
    Ports<MidiPort> midiPorts;
    bool growsOutputBuffers = true;
};

} // namespace vrnx
