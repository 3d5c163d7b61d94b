#pragma once

#include "host/HostedPlugin.h"

namespace Steinberg::Vst
{
class IAudioProcessor;
class IComponent;
} // namespace Steinberg::Vst

namespace vrnx::host
{

/** Blocks handed straight to a plug-in's own entry, VST 2's processReplacing or VST 3's IAudioProcessor::process,
    where JUCE's hosting classes would do work of their own around each block. Whatever a block needs is made when this
    is created, so that a block allocates nothing on this side.

    The calls around the block go straight to the plug-in too, on whichever thread makes them, as hosts do. One thread
    renders at a time.
*/
class DirectEntry
{
public:
    static constexpr int maxEventsPerBlock = 10000;

    /** For an instance that the host has loaded, and blocks of up to this many samples. */
    static std::unique_ptr<DirectEntry> create (HostedPlugin&, int maxBlockSize);

    virtual ~DirectEntry() = default;

    /** Events for the next block. Sysex is whole, with its framing bytes, and may claim another length than it has. */
    void addController (int time, int controller, int value);
    void addSysEx (int time, const juce::uint8* message, int numBytes, int claimedBytes);

    enum class Outputs
    {
        separate,
        shared,
        null,
        noArray
    };

    /** VST 2 only: a host may hand over one buffer for all outputs, a null one for each, or not even the array. */
    void setOutputs (Outputs);

    /** Hands over the events, then one block. */
    virtual void render (int numSamples) = 0;

    /** Of what the last block left in the outputs, or in the one buffer that they shared. */
    float getPeak (int numSamples) const;

    /** VST 2's effMainsChanged, VST 3's setActive. */
    virtual void setSwitchedOn (bool) = 0;

    /** VST 2's effSetSampleRate and effSetBlockSize, VST 3's setupProcessing. Whether the plug-in took it. */
    virtual bool setUp (double sampleRate, int maxBlockSize) = 0;

    /** Null through the other interface. */
    virtual Steinberg::Vst::IAudioProcessor* getVst3Processor() { return nullptr; }
    virtual Steinberg::Vst::IComponent* getVst3Component() { return nullptr; }

    /** VST 2's dispatcher; 0 through VST 3. */
    virtual juce::pointer_sized_int dispatch (int, int, juce::pointer_sized_int, void*, float) { return 0; }

protected:
    explicit DirectEntry (int maxBlockSize);

    struct Event
    {
        int time = 0;
        juce::uint8 shortMessage[3] {};
        const juce::uint8* sysEx = nullptr;
        int numBytes = 0, claimedBytes = 0;
    };

    std::vector<Event> events;
    juce::AudioBuffer<float> inputs, outputs;
    std::vector<float*> inputChannels, outputChannels;
    bool hasOutputArray = true;
};

} // namespace vrnx::host
