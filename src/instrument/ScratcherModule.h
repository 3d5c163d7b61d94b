#pragma once

#include "engine/dsp/BiquadFilterState.h"
#include "engine/fx/EQBand.h"
#include "engine/routing/AudioNode.h"
#include "instrument/Scratcher.h"

namespace vrnx
{

/** The scratcher as a node of the routing web: MIDI controller 1 in, filtered stereo out.

    process is for the audio thread, and allocates nothing for blocks up to the size that was prepared.
*/
class ScratcherModule : public AudioNode,
                        public virtual PropertySource
{
public:
    ScratcherModule();

    Scratcher& getScratcher() { return scratcher; }
    MidiPort& getMidiInput() { return midiInput; }
    AudioPort& getAudioOutput() { return audioOutput; }

    /** Pairs the controller with its fine one, 32 numbers higher, as the MIDI standard has it. Not stored. */
    OnOffParameter& getFourteenBitParameter() { return fourteenBit; }

    void prepareToPlay (double sampleRate, int blockSize) override;
    void process() override;

    juce::String getSectionName() const override { return "scratcher"; }
    Rows getPropertyComponents (void* context) override;

    /** The instrument's whole view. */
    std::unique_ptr<juce::Component> createEditor() override;

    juce::String getStaticTypeName() const override { return "ScratcherModule"; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

private:
    /** Returns the end of the last piece of the block in which the sample played, or 0. */
    int scratch (float* left, float* right, int numSamples);
    void handleEvent (const juce::MidiMessageMetadata&);

    /** Filters the samples that the sample played in, and rests the filters if it has gone by the end. */
    void filter (float* left, float* right, int numSamplesWithSound, int numSamples);

    EQBand lowPass, highPass;
    BiquadFilterState highPassState { &highPass }, lowPassState { &lowPass };
    StereoFrameBuffer frames;

    Scratcher scratcher;
    MidiPort midiInput { getInputs(), PortDirection::input };
    AudioPort audioOutput { getOutputs(), PortDirection::output };

    OnOffParameter fourteenBit { "14bit midi", false };
    int coarseValue = 0;
};

} // namespace vrnx
