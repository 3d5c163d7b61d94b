#pragma once

#include "engine/routing/connections/AudioConnection.h"
#include "engine/routing/MultiClientAudioSampleBuffer.h"
#include "engine/routing/NodePort.h"

namespace vrnx
{

class AudioNode;

/** A port that carries audio; two channels unless its node sizes the buffer otherwise.

    The buffer belongs to the audio thread, inside the render lock of the port's node.
*/
class AudioPort : public TypedNodePort<AudioConnection>
{
public:
    using Buffer = MultiClientAudioSampleBuffer<float>;

    AudioPort (PortList&, PortDirection);
    ~AudioPort() override;

    Buffer& getBuffer() { return buffer; }
    const Buffer& getBuffer() const { return buffer; }
    int getNumChannels() const { return buffer.getNumChannels(); }

    /** Null if the port's node is of another kind. */
    AudioNode* getAudioNode() const;

    /** Whether the port stands in its node's list of inputs. */
    bool isInput() const;

    /** True for an audio port of the other direction that is not connected yet and closes no cycle. */
    bool canConnectTo (const NodePort& other) const override;

    void connectionsChanged() override { sortConnections(); }

    /** Orders an output's connections by how many connections their targets have, the most first. */
    void sortConnections();

private:
    static constexpr int defaultNumChannels = 2;

    Buffer buffer;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioPort)
};

} // namespace vrnx
