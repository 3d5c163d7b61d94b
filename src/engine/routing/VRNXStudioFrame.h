#pragma once

#include "engine/routing/AudioPort.h"
#include "engine/routing/AudioRoutingWeb.h"
#include "engine/routing/MidiPort.h"
#include "frame/VRNXFrame.h"

namespace vrnx
{

/** The frame that sounds: it hands the host's buffers to the boundary ports of a routing web, and renders that web.

    The product attaches its ports while it is being built. A port that is not attached, or has been deleted, is
    passed over. Once prepared, a block of up to the announced size allocates nothing here.
*/
class VRNXStudioFrame : public VRNXFrame
{
public:
    ~VRNXStudioFrame() override;

    AudioRoutingWeb& getWeb() { return web; }

    /** The port's node becomes the root of the web. */
    void setOutputAudioPort (AudioPort&);
    void setInputAudioPort (AudioPort& port) { audioInput = &port; }
    void setMidiInputPort (MidiPort& port) { midiInput = &port; }

    /** The port's node becomes the root of a web that has none. */
    void setMidiOutputPort (MidiPort&);

    /** Beyond these no host can mean what it asks for. */
    static constexpr double minSampleRate = 1000.0, maxSampleRate = 1.5e6;
    static constexpr int maxBlockSize = 1 << 20;

    /** The plug-in's wrappers take blocks up to this long whatever the host announced, as hosts send longer ones now
        and then. The frame makes room for them when it is prepared, so that no block allocates.
    */
    static constexpr int leastBlockRoom = 8192;

    /** A rate or a block size beyond the bounds is refused: then the frame stays silent until it is prepared again
        within them. A rate of 0 or less is not known yet, and keeps the one before.
    */
    void prepareToPlay (double sampleRate, int blockSize) override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using VRNXFrame::processBlock;

private:
    void takeMidiFrom (juce::MidiBuffer&);
    void takeAudioFrom (juce::AudioBuffer<float>&);
    void giveMidiTo (juce::MidiBuffer&);
    void giveAudioTo (juce::AudioBuffer<float>&) const;

    AudioRoutingWeb web;
    std::atomic<bool> preparationRefused { false };
    juce::WeakReference<AudioPort> audioInput, audioOutput;
    juce::WeakReference<MidiPort> midiInput, midiOutput;
};

} // namespace vrnx
