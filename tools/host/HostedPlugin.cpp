/*
 * Loads a plug-in through JUCE's VST 2 or VST 3 host, and hides where the two differ in state and
 * in switching on. The file's extension picks the interface once, and each later call branches on
 * that choice. Rendering cuts the audio into blocks of the instance's current size, so prepare
 * comes before it.
 */
#include "host/HostedPlugin.h"

namespace vrnx::host
{

namespace
{
constexpr double initialSampleRate = 44100.0;
constexpr int initialBlockSize = 512;

// JUCE's VST 3 host keeps the plug-in's block as text in a document of its own.
constexpr auto vst3StateTag = "VST3PluginState";
constexpr auto vst3ComponentTag = "IComponent";

std::unique_ptr<juce::AudioPluginFormat> createFormat (bool isVst3)
{
    if (isVst3)
        return std::make_unique<juce::VST3PluginFormat>();

    return std::make_unique<juce::VSTPluginFormat>();
}
} // namespace

std::unique_ptr<HostedPlugin> HostedPlugin::load (const juce::File& library, juce::String& error)
{
    const auto usesVst3 = library.hasFileExtension ("vst3");
    const auto format = createFormat (usesVst3);

    juce::OwnedArray<juce::PluginDescription> types;
    format->findAllTypesForFile (types, library.getFullPathName());

    // The format gives no reason when it finds nothing, so one is written here. A failure to
    // create the instance below fills in the error itself.
    if (types.isEmpty())
    {
        error = "it holds no " + format->getName() + " plug-in";
        return nullptr;
    }

    auto created = format->createInstanceFromDescription (*types[0], initialSampleRate, initialBlockSize, error);

    if (created == nullptr)
        return nullptr;

    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<HostedPlugin> (new HostedPlugin (std::move (created), usesVst3));
}

HostedPlugin::HostedPlugin (std::unique_ptr<juce::AudioPluginInstance> created, bool usesVst3)
    : instance (std::move (created)),
      isVst3 (usesVst3)
{
}

HostedPlugin::~HostedPlugin()
{
    instance->releaseResources();
}

juce::MemoryBlock HostedPlugin::getState()
{
    juce::MemoryBlock state;

    if (! isVst3)
    {
        // False asks for the whole bank instead of the current program. setState must pass the
        // same, or it would hand the plug-in the wrong kind of chunk.
        juce::VSTPluginFormat::getChunkData (instance.get(), state, false);
        return state;
    }

    juce::MemoryBlock wrapped;
    instance->getStateInformation (wrapped);

    // Only the component's part is taken. If the wrapper cannot be read as XML, the state stays
    // empty.
    if (const auto document = juce::AudioProcessor::getXmlFromBinary (wrapped.getData(), (int) wrapped.getSize()))
        state.fromBase64Encoding (document->getChildElementAllSubText (vst3ComponentTag, {}));

    return state;
}

void HostedPlugin::setState (const juce::MemoryBlock& state)
{
    if (! isVst3)
    {
        juce::VSTPluginFormat::setChunkData (instance.get(), state.getData(), (int) state.getSize(), false);
        return;
    }

    // Rebuilds the wrapper that getState takes off, with the component's part alone. The text is
    // in MemoryBlock's own base64 form, which both directions must share.
    juce::XmlElement document (vst3StateTag);
    document.createNewChildElement (vst3ComponentTag)->addTextElement (state.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (document, wrapped);
    instance->setStateInformation (wrapped.getData(), (int) wrapped.getSize());
}

void HostedPlugin::prepare (double sampleRate, int blockSize)
{
    instance->prepareToPlay (sampleRate, blockSize);

    // A VST 2 plug-in takes up new settings when it is switched on, which JUCE leaves out if it is on already.
    if (! isVst3)
        setSwitchedOn (true);
}

// Goes to the plug-in's dispatcher directly, so JUCE's own record of whether the plug-in is on
// does not change.
void HostedPlugin::setSwitchedOn (bool shouldBeOn)
{
    constexpr int mainsChanged = 12;

    jassert (! isVst3);
    juce::VSTPluginFormat::dispatcher (instance.get(), mainsChanged, 0, shouldBeOn ? 1 : 0, nullptr, 0.0f);
}

juce::AudioBuffer<float> HostedPlugin::render (const juce::MidiBuffer& events, int numSamples)
{
    juce::AudioBuffer<float> audio (instance->getTotalNumOutputChannels(), numSamples);
    audio.clear();
    render (events, audio);
    return audio;
}

void HostedPlugin::render (const juce::MidiBuffer& events, juce::AudioBuffer<float>& audio)
{
    const auto blockSize = instance->getBlockSize();
    juce::MidiBuffer blockEvents;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        const auto length = std::min (blockSize, audio.getNumSamples() - start);
        // Refers to the caller's samples without copying them, so the plug-in's output replaces
        // its input in place.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);

        blockEvents.clear();
        // Positions become relative to the block. With 1000 samples in blocks of 512, the second
        // block has 488 samples, and an event at 600 arrives there at 88.
        blockEvents.addEvents (events, start, length, -start);
        instance->processBlock (block, blockEvents);
    }
}

} // namespace vrnx::host
