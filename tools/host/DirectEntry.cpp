/*
 * Hands blocks and events straight to a hosted plug-in through its own VST 2 or VST 3 interface.
 * Callers queue events with addController() and addSysEx(); render() translates the queue into the
 * plug-in's format, empties it and processes one block. Both kinds of entry share the buffers and
 * the arrays of channel pointers of the base class, so setOutputs() works for either, and
 * getPeak() reads what the last blocks left there.
 */
#include "host/DirectEntry.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst2.x/aeffectx.h>

namespace vrnx::host
{

namespace
{
constexpr int numChannels = 2;
constexpr juce::uint8 sysExStart = 0xf0;

class Vst2Entry final : public DirectEntry
{
public:
    // All event memory is taken here, so render() need not allocate and the addresses in the list
    // stay valid. VstEvents ends in a short array of pointers, and the extra memory behind it
    // makes room for maxEventsPerBlock of them, which is the most that a block may hold.
    Vst2Entry (AEffect& pluginToCall, int maxBlockSize)
        : DirectEntry (maxBlockSize),
          effect (pluginToCall),
          midiEvents ((size_t) maxEventsPerBlock),
          sysExEvents ((size_t) maxEventsPerBlock),
          listMemory (sizeof (VstEvents) + (size_t) maxEventsPerBlock * sizeof (VstEvent*))
    {
    }

    void render (int numSamples) override
    {
        auto& list = *reinterpret_cast<VstEvents*> (listMemory.data());
        list.numEvents = 0;

        for (const auto& event : events)
        {
            // The position in the list is also the slot for the event's data, so no two events of
            // a block share storage.
            list.events[list.numEvents] = toVstEvent (event, (size_t) list.numEvents);
            ++list.numEvents;
        }

        events.clear();
        // The events go first, as they belong to the block that follows. An empty list is sent
        // too.
        dispatch (effProcessEvents, 0, 0, &list, 0.0f);
        // No array at all differs from an array of null channels, and setOutputs() can ask for
        // either.
        effect.processReplacing (&effect, inputChannels.data(), hasOutputArray ? outputChannels.data() : nullptr,
                                 numSamples);
    }

    void setSwitchedOn (bool on) override { dispatch (effMainsChanged, 0, on ? 1 : 0, nullptr, 0.0f); }

    // Reports success whatever the plug-in answers, since the dispatcher's results are not looked
    // at.
    bool setUp (double sampleRate, int maxBlockSize) override
    {
        dispatch (effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
        dispatch (effSetBlockSize, 0, maxBlockSize, nullptr, 0.0f);
        return true;
    }

    juce::pointer_sized_int
    dispatch (int opcode, int index, juce::pointer_sized_int value, void* pointer, float option) override
    {
        return effect.dispatcher (&effect, opcode, index, value, pointer, option);
    }

private:
    VstEvent* toVstEvent (const Event& event, size_t slot)
    {
        if (event.sysEx == nullptr)
        {
            auto& midi = midiEvents[slot] = {};
            midi.type = kVstMidiType;
            midi.byteSize = sizeof (VstMidiEvent);
            midi.deltaFrames = event.time;
            std::copy_n (event.shortMessage, 3, midi.midiData);
            return reinterpret_cast<VstEvent*> (&midi);
        }

        auto& sysEx = sysExEvents[slot] = {};
        sysEx.type = kVstSysExType;
        sysEx.byteSize = sizeof (VstMidiSysexEvent);
        sysEx.deltaFrames = event.time;
        // The claimed length is passed on rather than the real one, so the two can differ. The
        // bytes are not copied, only pointed to.
        sysEx.dumpBytes = event.claimedBytes;
        sysEx.sysexDump = (char*) event.sysEx;
        return reinterpret_cast<VstEvent*> (&sysEx);
    }

    AEffect& effect;
    std::vector<VstMidiEvent> midiEvents;
    std::vector<VstMidiSysexEvent> sysExEvents;
    std::vector<char> listMemory;
};

/** What VST 3 reads the block's events from. */
class EventList final : public Steinberg::Vst::IEventList
{
public:
    // Reserved up front so that filling the list during a block does not allocate until it exceeds
    // that number.
    EventList() { events.reserve ((size_t) DirectEntry::maxEventsPerBlock); }

    // Grants no interface, not even FUnknown: the plug-in gets the list through the process data
    // and needs nothing else from it.
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // It lives as long as the entry, whatever its users count.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getEventCount() override { return (Steinberg::int32) events.size(); }

    Steinberg::tresult PLUGIN_API getEvent (Steinberg::int32 index, Steinberg::Vst::Event& event) override
    {
        if (! juce::isPositiveAndBelow (index, getEventCount()))
            return Steinberg::kInvalidArgument;

        event = events[(size_t) index];
        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API addEvent (Steinberg::Vst::Event& event) override
    {
        events.push_back (event);
        return Steinberg::kResultOk;
    }

    std::vector<Steinberg::Vst::Event> events;
};

class Vst3Entry final : public DirectEntry
{
public:
    Vst3Entry (Steinberg::Vst::IComponent& componentToCall, int maxBlockSize)
        : DirectEntry (maxBlockSize),
          component (componentToCall)
    {
        // The query adds a reference, which the destructor gives back. The component is only
        // borrowed, so the plug-in has to outlive this entry.
        component.queryInterface (Steinberg::Vst::IAudioProcessor::iid, (void**) &processor);
        jassert (processor != nullptr);

        for (auto* bus : { &inputBus, &outputBus })
            bus->numChannels = numChannels;

        // The buses point at the base class's arrays themselves. setOutputs() changes their
        // elements in place, so the plug-in sees the new pointers without further work; resizing
        // the arrays would leave the buses dangling.
        inputBus.channelBuffers32 = inputChannels.data();
        outputBus.channelBuffers32 = outputChannels.data();

        data.numInputs = data.numOutputs = 1;
        data.inputs = &inputBus;
        data.outputs = &outputBus;
        // Only incoming events are offered. The other optional lists, such as parameter changes,
        // stay null.
        data.inputEvents = &eventList;
        data.symbolicSampleSize = Steinberg::Vst::kSample32;
    }

    ~Vst3Entry() override
    {
        if (processor != nullptr)
            processor->release();
    }

    void render (int numSamples) override
    {
        eventList.events.clear();

        for (const auto& event : events)
            eventList.events.push_back (toVst3Event (event));

        events.clear();
        data.numSamples = numSamples;
        processor->process (data);
    }

    void setSwitchedOn (bool on) override { component.setActive (on); }

    bool setUp (double sampleRate, int maxBlockSize) override
    {
        Steinberg::Vst::ProcessSetup setup { Steinberg::Vst::kRealtime, Steinberg::Vst::kSample32, maxBlockSize,
                                             sampleRate };
        return processor->setupProcessing (setup) == Steinberg::kResultTrue;
    }

    Steinberg::Vst::IAudioProcessor* getVst3Processor() override { return processor; }
    Steinberg::Vst::IComponent* getVst3Component() override { return &component; }

private:
    static Steinberg::Vst::Event toVst3Event (const Event& event)
    {
        Steinberg::Vst::Event result {};
        result.sampleOffset = event.time;

        if (event.sysEx == nullptr)
        {
            // A controller travels as the legacy MIDI event. The channel is the lower half of the
            // status byte, so 0xb0 gives 0, and the upper half is dropped.
            result.type = Steinberg::Vst::Event::kLegacyMIDICCOutEvent;
            result.midiCCOut.channel = (Steinberg::int8) (event.shortMessage[0] & 0x0f);
            result.midiCCOut.controlNumber = event.shortMessage[1];
            result.midiCCOut.value = (Steinberg::int8) event.shortMessage[2];
            return result;
        }

        // VST 3 carries the body only.
        result.type = Steinberg::Vst::Event::kDataEvent;
        result.data.type = Steinberg::Vst::DataEvent::kMidiSysEx;
        result.data.bytes = event.sysEx + 1;
        // The start and end bytes are left out: a claimed length of 6 becomes 4, read from the
        // second byte on.
        result.data.size = (Steinberg::uint32) (event.claimedBytes - 2);
        return result;
    }

    Steinberg::Vst::IComponent& component;
    Steinberg::Vst::IAudioProcessor* processor = nullptr;
    EventList eventList;
    Steinberg::Vst::AudioBusBuffers inputBus {}, outputBus {};
    Steinberg::Vst::ProcessData data {};
};
} // namespace

// The plug-in calls the visitor's function for its own format, and that one makes the matching
// entry. For any other format none is made and the result is null, so callers have to check it.
std::unique_ptr<DirectEntry> DirectEntry::create (HostedPlugin& plugin, int maxBlockSize)
{
    struct Finder : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override
        {
            entry = std::make_unique<Vst3Entry> (*static_cast<Steinberg::Vst::IComponent*> (client.getIComponentPtr()),
                                                 size);
        }

        void visitVSTClient (const VSTClient& client) override
        {
            entry = std::make_unique<Vst2Entry> (*static_cast<AEffect*> (client.getAEffectPtr()), size);
        }

        int size = 0;
        std::unique_ptr<DirectEntry> entry;
    } finder;

    finder.size = maxBlockSize;
    plugin.getInstance().getExtensions (finder);
    // The entry is a member of a local and not a local itself, so it would not be moved without
    // being told to.
    return std::move (finder.entry);
}

DirectEntry::DirectEntry (int maxBlockSize) : inputs (numChannels, maxBlockSize), outputs (numChannels, maxBlockSize)
{
    events.reserve ((size_t) maxEventsPerBlock);
    // Clearing has to come before the write pointers are taken. JUCE marks a cleared buffer as
    // silent until a write pointer is asked for, and getPeak() would report 0 for it whatever the
    // plug-in had written through older pointers.
    inputs.clear();
    outputs.clear();

    for (int i = 0; i < numChannels; ++i)
    {
        inputChannels.push_back (inputs.getWritePointer (i));
        outputChannels.push_back (outputs.getWritePointer (i));
    }
}

// Queues a control change on the first channel; time is the event's offset in samples within the
// next block.
void DirectEntry::addController (int time, int controller, int value)
{
    Event event;
    event.time = time;
    event.shortMessage[0] = 0xb0;
    event.shortMessage[1] = (juce::uint8) controller;
    event.shortMessage[2] = (juce::uint8) value;
    events.push_back (event);
}

// Keeps the pointer and not a copy, so the message has to stay alive until render() has returned.
// Both formats are told claimedBytes; numBytes is the length that the caller really holds.
void DirectEntry::addSysEx (int time, const juce::uint8* message, int numBytes, int claimedBytes)
{
    jassert (numBytes >= 2 && message[0] == sysExStart);

    Event event;
    event.time = time;
    event.sysEx = message;
    event.numBytes = numBytes;
    event.claimedBytes = claimedBytes;
    events.push_back (event);
}

// For null and noArray each channel pointer is null, and VST 2 also loses the array itself for
// noArray. With shared, both channels write to the first buffer. The choice holds for later blocks
// until it is changed.
void DirectEntry::setOutputs (Outputs kind)
{
    hasOutputArray = kind != Outputs::noArray;

    for (int i = 0; i < numChannels; ++i)
        outputChannels[(size_t) i] = kind == Outputs::null || kind == Outputs::noArray ? nullptr
                                     : kind == Outputs::shared                         ? outputs.getWritePointer (0)
                                                                                       : outputs.getWritePointer (i);
}

// The largest absolute sample over both buffers, wherever the channel pointers lead. After a block
// with null outputs it still sees what was there before.
float DirectEntry::getPeak (int numSamples) const
{
    return outputs.getMagnitude (0, numSamples);
}

} // namespace vrnx::host
