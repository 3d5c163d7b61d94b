/*
 * Runs the frame the way a plug-in host does, with prepareToPlay and then processBlock on host
 * buffers, and checks what comes back. The fixture puts a group under the frame, with an
 * Instrument as its output and MIDI input. Its process() fills the buffers with known levels and
 * one controller event, so that sound, silence and untouched host audio can be told apart by
 * value.
 */
#include "engine/routing/VRNXStudioFrame.h"
#include "frame/Product.h"
#include "support/AllocationCounter.h"
#include "support/Routing.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

/** Notes what MIDI it gets, and answers each block with one event. */
struct Instrument : ToneNode
{
    Instrument() : ToneNode (1) {}

    void process() override
    {
        ToneNode::process();
        numEventsHeard = midiInput.getEvents().getNumEvents();
        denormalsWereOff = juce::FloatVectorOperations::areDenormalsDisabled();
        // The event is added without clearing, so a port that was not emptied between blocks would
        // hand over a growing number.
        midiOutput.getEvents().addEvent (juce::MidiMessage::midiClock(), 0);
    }

    MidiPort midiInput { getInputs(), PortDirection::input };
    MidiPort midiOutput { getOutputs(), PortDirection::output };
    int numEventsHeard = 0;
    bool denormalsWereOff = false;
};

struct RoutedProduct : Product
{
    explicit RoutedProduct (VRNXStudioFrame& studio) : Product (studio, "Routed"), group (&studio.getWeb(), nullptr)
    {
        studio.getWeb().setOwnerGroup (&group);
    }

    void prepareToPlay (double, int) override {}
    void releaseResources() override {}

    TestGroup group;
};

struct StudioFrame : testing::Test
{
    static constexpr float hostLevel = 4.0f;

    StudioFrame()
    {
        frame.setOutputAudioPort (instrument.output);
        frame.setMidiInputPort (instrument.midiInput);
    }

    /** Host channel c holds hostLevel + c. */
    void fillHostBuffers (int numChannels, int numSamples)
    {
        audio.setSize (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            std::fill_n (audio.getWritePointer (channel), numSamples, hostLevel + (float) channel);

        midi.clear();
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 64), 0);
        // Restarts the tone for the coming block, so that holds can compare from sample 0.
        instrument.time = 0;
    }

    void process (int numChannels, int numSamples)
    {
        fillHostBuffers (numChannels, numSamples);
        frame.processBlock (audio, midi);
    }

    bool holds (int channel, float level, int tone = 0) const
    {
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (audio.getSample (channel, i) != level + toneAt (tone, channel, i))
                return false;

        return true;
    }

    VRNXStudioFrame frame;
    // Built after frame and before instrument, because each needs the one above it. The fixture
    // keeps a reference to the product's group, not to the product.
    TestGroup& group = (new RoutedProduct (frame))->group;
    Instrument& instrument = group.add<Instrument>();
    juce::AudioBuffer<float> audio;
    juce::MidiBuffer midi;
};

TEST_F (StudioFrame, FillsTheHostChannelsThatThePortHasInBlocksOfAnySize)
{
    frame.prepareToPlay (44100.0, 16);

    for (const auto numChannels : { 2, 1, 3, 0 })
    {
        for (const auto numSamples : { 16, 0, 1, 500 })
        {
            process (numChannels, numSamples);

            // The port has two channels, so a third one from the host keeps its level of 4 + 2 =
            // 6. Blocks of 500 go beyond the 16 announced to prepareToPlay.
            for (int channel = 0; channel < numChannels; ++channel)
                EXPECT_TRUE (channel < 2 ? holds (channel, 0.0f, 1) : holds (channel, hostLevel + 2.0f));

            EXPECT_EQ (instrument.numEventsHeard, 1);
            EXPECT_TRUE (midi.isEmpty());
        }
    }

    // Denormals are off while the instrument renders, and are enabled again once processBlock has
    // returned.
    EXPECT_TRUE (instrument.denormalsWereOff);
    EXPECT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());
}

TEST_F (StudioFrame, IsSilentBeforePreparingAndWhereNothingWasWritten)
{
    process (2, 16);
    EXPECT_TRUE (holds (0, 0.0f) && holds (1, 0.0f));

    frame.prepareToPlay (44100.0, 16);
    process (2, 16);
    instrument.writes = false;
    process (2, 16);
    EXPECT_TRUE (holds (0, 0.0f) && holds (1, 0.0f));
}

TEST_F (StudioFrame, FallsSilentWhileACycleKeepsItsRootOutOfTheOrder)
{
    // The chain leads into instrument, so closing a cycle between a and b also keeps instrument,
    // the root, from being rendered, and even its own tone falls away.
    auto &source = group.add (2), &a = group.add(), &b = group.add();
    group.link (source, a);
    group.link (a, b);
    group.link (b, instrument);
    frame.prepareToPlay (44100.0, 16);
    process (2, 16);

    (new AudioConnection (group, b.output, a.input))->moveToList (&group.getConnections(), 0, false, nullptr);

    // The longer block moves the memory that the source had handed over.
    for (const auto numSamples : { 16, 500 })
    {
        process (2, numSamples);
        EXPECT_TRUE (holds (0, 0.0f) && holds (1, 0.0f));
    }
}

TEST_F (StudioFrame, RendersNothingIntoNewConnectionsOnceItsRootIsGone)
{
    auto& source = group.add (2);
    group.link (source, instrument);
    frame.prepareToPlay (44100.0, 16);

    instrument.moveToList (nullptr, 0, false, nullptr);
    delete &instrument;
    group.link (source, group.add());

    for (const auto numSamples : { 16, 500 })
    {
        // Calls the frame directly, because process() would write to the time of the deleted
        // instrument.
        audio.setSize (2, numSamples);
        frame.processBlock (audio, midi);
    }

    // The source's clock moves when it is rendered; 0 means that neither block reached it.
    EXPECT_EQ (source.time, 0);
}

TEST_F (StudioFrame, LeavesTheHostsAudioAloneWhenBypassedOrWithoutItsPort)
{
    frame.prepareToPlay (44100.0, 16);
    frame.setBypassed (true);
    process (2, 16);
    EXPECT_TRUE (holds (0, hostLevel));
    EXPECT_EQ (midi.getNumEvents(), 1);

    frame.setBypassed (false);
    // The buffers have to be filled before the removal, since fillHostBuffers writes to
    // instrument, which may be gone afterwards.
    fillHostBuffers (2, 16);
    group.removeUnusedItems (nullptr);
    frame.processBlock (audio, midi);
    EXPECT_TRUE (holds (0, hostLevel));
    EXPECT_TRUE (midi.isEmpty());
}

TEST_F (StudioFrame, HandsTheHostOnlyThisBlocksMidi)
{
    frame.setMidiOutputPort (instrument.midiOutput);
    frame.prepareToPlay (44100.0, 16);

    for (int block = 0; block < 4; ++block)
    {
        process (2, 16);
        // The instrument's clock event replaces the host's controller event, and the count stays
        // at 1 over four blocks.
        ASSERT_EQ (midi.getNumEvents(), 1);
        EXPECT_TRUE ((*midi.begin()).getMessage().isMidiClock());
    }
}

TEST_F (StudioFrame, NeverChangesTheHostsInputInPlace)
{
    auto& entrance = group.addTransport (TransportDirection::groupInput);
    frame.setInputAudioPort (entrance.getOutputPort());

    // With one host channel, both of the port's stand on the same memory.
    auto& pins = group.link (entrance, instrument).getPins();
    pins.getPin (1, 1)->setGain (0.5f);
    frame.prepareToPlay (44100.0, 16);

    process (1, 16);
    // Halving channel 1 where it lies would also halve channel 0, as both share the host's memory
    // here.
    EXPECT_TRUE (holds (0, hostLevel, 1));

    process (2, 16);
    EXPECT_TRUE (holds (0, hostLevel, 1));
    EXPECT_TRUE (holds (1, 0.5f * (hostLevel + 1.0f), 1));

    frame.setInputAudioPort (instrument.input);
    group.link (group.add (1), instrument);
    process (1, 16);

    // Adding in place would put the tones of both channels into one buffer; channel 1 has to hold
    // 4 plus its own tone alone.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (instrument.input.getBuffer().getChannel (1).getData()[i], hostLevel + toneAt (1, 1, i));
}

TEST_F (StudioFrame, AllocatesNothingFromTheFirstBlockOn)
{
    frame.setInputAudioPort (instrument.input);
    frame.setMidiOutputPort (instrument.midiOutput);
    group.link (group.add (2), instrument).setDelay (3);
    frame.prepareToPlay (44100.0, 512);

    for (const auto numSamples : { 32, 512, 0, 512 })
    {
        // Done outside the counted call, because resizing the host's buffer may allocate.
        fillHostBuffers (2, numSamples);
        EXPECT_EQ (countAllocations ([this] { frame.processBlock (audio, midi); }), 0);
    }
}

} // namespace
} // namespace vrnx::test
