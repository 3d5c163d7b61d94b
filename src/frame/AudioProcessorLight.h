#pragma once

#include "parameters/ParameterList.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace vrnx
{

/** A processor that does nothing, offers a parameter list to the host, and keeps its state as one XML element. */
class AudioProcessorLight : public juce::AudioPluginInstance
{
public:
    /** Ours, and not the class of that name which the base declares. */
    using Parameter = vrnx::Parameter;

    AudioProcessorLight();
    ~AudioProcessorLight() override;

    /** What the host can automate, by position. Each parameter stays the property of whoever adds it. */
    ParameterList& getPluginParameters() { return pluginParameters; }

    /** Null gives the host no state. */
    virtual std::unique_ptr<juce::XmlElement> createStateXml() { return nullptr; }
    virtual void restoreFromXml (const juce::XmlElement&) {}

    virtual bool isParameterAutomatableEx (int /*index*/) const { return false; }

    const juce::String getName() const override { return "unnamed"; }
    void fillInPluginDescription (juce::PluginDescription&) const override {}

    void prepareToPlay (double /*sampleRate*/, int /*blockSize*/) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using AudioPluginInstance::processBlock;

    const juce::String getInputChannelName (int index) const override;
    const juce::String getOutputChannelName (int index) const override;
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }
    bool silenceInProducesSilenceOut() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    /** The wrappers take the MIDI input from the plug-in's identity instead. */
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return true; }

    /** The values are normalised. An index outside the list does nothing, and reads as 0 or as empty text. */
    int getNumParameters() override { return pluginParameters.size(); }
    float getParameter (int index) override;
    void setParameter (int index, float value) override;
    const juce::String getParameterName (int index) override { return pluginParameters.getParameterName (index); }
    const juce::String getParameterText (int index) override;
    juce::String getParameterName (int index, int maxLength) override;
    juce::String getParameterText (int index, int maxLength) override;

    /** These are juce::AudioProcessor's own answers. The base in between asserts unless they are overridden. */
    juce::String getParameterID (int index) override { return juce::String (index); }
    juce::String getParameterLabel (int) const override { return {}; }
    int getParameterNumSteps (int) override { return getDefaultNumParameterSteps(); }
    float getParameterDefaultValue (int) override { return 0.0f; }
    bool isParameterDiscrete (int) const override { return false; }
    bool isParameterAutomatable (int) const override { return true; }
    bool isParameterOrientationInverted (int) const override { return false; }
    bool isMetaParameter (int) const override { return false; }
    juce::AudioProcessorParameter::Category getParameterCategory (int) const override
    {
        return juce::AudioProcessorParameter::genericParameter;
    }

    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int index) override { return "getProgramName(" + juce::String (index) + ")"; }
    void changeProgramName (int, const juce::String&) override {}

    /** The current program's state is the same: getCurrentProgramStateInformation leads here. */
    void getStateInformation (juce::MemoryBlock&) override;

    /** Ignores a block that holds no document. setCurrentProgramStateInformation leads here. */
    void setStateInformation (const void* data, int sizeInBytes) override;

protected:
    ParameterList pluginParameters;
};

} // namespace vrnx
