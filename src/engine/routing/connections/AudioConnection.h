#pragma once

#include "engine/fx/StereoAmp.h"
#include "engine/routing/connections/PinToPinMatrix.h"
#include "engine/routing/connections/RoutingConnection.h"
#include "engine/routing/meters/Meter.h"

namespace vrnx
{

class AudioGroup;
class AudioNode;
class AudioPort;

/** Carries audio from one port to another through a matrix of channel-to-channel pins.

    Only the pins shape the sound. Volume, pan, mute and solo are kept and stored, and nothing feeds the meter.
*/
class AudioConnection : public RoutingConnection
{
public:
    AudioConnection (AudioGroup& owner, AudioPort& source, AudioPort& target);
    ~AudioConnection() override;

    /** Null where the node is gone or of another kind. */
    AudioNode* getSourceAudioNode() const;
    AudioNode* getTargetAudioNode() const;

    PinToPinMatrix& getPins() { return pins; }
    StereoAmp& getAmp() { return amp; }
    Meter& getMeter() { return meter; }

    bool isMuted() const { return muted; }
    bool isSoloed() const { return soloed; }
    void setMuted (bool shouldBeMuted) { muted = shouldBeMuted; }
    void setSoloed (bool shouldBeSoloed) { soloed = shouldBeSoloed; }

    /** A connection transfers nothing before this, which attach does. */
    void setEnabled() { enabled = true; }

    /** Gives every pin that delay, and empties the delay lines. */
    void setDelay (int numSamples) { pins.setDelay (numSamples); }

    /** Fits the matrix and the meter to the two ports. */
    virtual void updateChannelCounts();

    void attach() override;
    void detach() override;
    void setNodes (RoutingNode* source, RoutingNode* target) override;

    /** The last pin to read a source channel takes its memory over instead of copying it. */
    void transfer() override;

    std::unique_ptr<juce::XmlElement> createXml() const override;
    void readXml (const juce::XmlElement&) override;

    /** With Alt held, removes the connection without a menu. */
    void itemMenuRequested (const juce::MouseEvent&) override;

private:
    AudioPort* getSource() const;
    AudioPort* getTarget() const;

    bool isLive() const;
    bool fitsPorts (const PinToPin&) const;
    int countPinsReading (int sourceChannel) const;
    void transferPin (PinToPin&);

    juce::WeakReference<RoutingNode> sourceNode, targetNode;
    PinToPinMatrix pins;
    StereoAmp amp;
    Meter meter;
    bool enabled = false, muted = false, soloed = false;
};

} // namespace vrnx
