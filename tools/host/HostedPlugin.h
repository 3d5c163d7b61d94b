#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vrnx::host
{

/** One instance of a plug-in library, driven as a host drives it.

    Message thread only, except that render may run on another.
*/
class HostedPlugin
{
public:
    /** Loads a ".vst3" through VST 3 and any other library through VST 2. Null, with the reason, if that fails. */
    static std::unique_ptr<HostedPlugin> load (const juce::File& library, juce::String& error);

    ~HostedPlugin();

    juce::AudioPluginInstance& getInstance() { return *instance; }

    /** The plug-in's own block, without what JUCE's hosting classes put around it for each interface. */
    juce::MemoryBlock getState();
    void setState (const juce::MemoryBlock&);

    void prepare (double sampleRate, int blockSize);

    /** VST 2 only. Resumes or suspends the plug-in, and goes on rendering with it either way. */
    void setSwitchedOn (bool);

    /** Plays the events, whose positions count from the start of this call, in blocks of the prepared size.

        Of the events of a block, JUCE's VST 3 host keeps only a controller's last, and moves it to the block's start.
    */
    juce::AudioBuffer<float> render (const juce::MidiBuffer& events, int numSamples);

    /** The same, over a buffer that holds the plug-in's input. */
    void render (const juce::MidiBuffer& events, juce::AudioBuffer<float>& audio);

private:
    HostedPlugin (std::unique_ptr<juce::AudioPluginInstance>, bool usesVst3);

    const std::unique_ptr<juce::AudioPluginInstance> instance;
    const bool isVst3;
};

} // namespace vrnx::host
