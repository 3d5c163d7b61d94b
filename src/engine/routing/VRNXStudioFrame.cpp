#include "engine/routing/VRNXStudioFrame.h"

namespace vrnx
{

VRNXStudioFrame::~VRNXStudioFrame()
{
    borrowMessageThreadUntilDestroyed();
}

void VRNXStudioFrame::setOutputAudioPort (AudioPort& port)
{
    audioOutput = &port;
    web.setRoot (port.getNode());
}

void VRNXStudioFrame::setMidiOutputPort (MidiPort& port)
{
    midiOutput = &port;

    if (web.getRoot() == nullptr)
        web.setRoot (port.getNode());
}

void VRNXStudioFrame::prepareToPlay (double sampleRate, int blockSize)
{
    // Some hosts prepare before they know their rate, and give 0: that leaves the rate as it was.
    const auto isRateKnown = sampleRate > 0.0;
    preparationRefused =
        blockSize > maxBlockSize || (isRateKnown && ! (sampleRate >= minSampleRate && sampleRate <= maxSampleRate));

    if (preparationRefused)
        return;

    // Against a restore on another thread, which reads the same content.
    const juce::ScopedLock lock (getCallbackLock());
    const auto room = juce::jmax (blockSize, leastBlockRoom);
    VRNXFrame::prepareToPlay (sampleRate, room);
    web.rebuildRenderOrder();

    // A block that is begun and never rendered grows the ports, so that the first real one need not.
    if (audioInput != nullptr)
        audioInput->getBuffer().setSize (numInputChannels, room);

    web.startBlock (room);
}

void VRNXStudioFrame::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    if (isBypassed())
        return;

    if (preparationRefused)
    {
        audio.clear();
        midi.clear();
        return;
    }

    const juce::ScopedNoDenormals noDenormals;
    const juce::ScopedLock lock (getCallbackLock());

    // Should the port's node have dropped out of the order, its last block would otherwise be played over and over.
    if (audioOutput != nullptr)
        audioOutput->getBuffer().resetCounts();

    web.startBlock (audio.getNumSamples());
    takeMidiFrom (midi);
    takeAudioFrom (audio);
    web.render();
    giveMidiTo (midi);
    giveAudioTo (audio);
}

void VRNXStudioFrame::takeMidiFrom (juce::MidiBuffer& host)
{
    if (midiInput == nullptr)
        return;

    midiInput->getEvents().swapWith (host);
    midiInput->markFilled();
}

void VRNXStudioFrame::takeAudioFrom (juce::AudioBuffer<float>& host)
{
    if (audioInput == nullptr || host.getNumChannels() == 0)
        return;

    auto& buffer = audioInput->getBuffer();
    buffer.setSize (numInputChannels, host.getNumSamples());
    buffer.resetCounts();

    for (int i = 0; i < numInputChannels; ++i)
    {
        auto& channel = buffer.getChannel (i);
        channel.borrow (host.getWritePointer (std::min (i, host.getNumChannels() - 1)), host.getNumSamples());
        channel.addWriter();
    }
}

void VRNXStudioFrame::giveMidiTo (juce::MidiBuffer& host)
{
    // The host's own buffer goes back to it, with the room that was made in it for a block's events.
    if (midiInput != nullptr)
        midiInput->getEvents().swapWith (host);

    // Emptied first, or the output port would begin the next block with these events.
    host.clear();

    if (midiOutput != nullptr)
        midiOutput->getEvents().swapWith (host);
}

void VRNXStudioFrame::giveAudioTo (juce::AudioBuffer<float>& host) const
{
    if (audioOutput == nullptr)
        return;

    const auto numSamples = host.getNumSamples();

    for (int i = std::min (host.getNumChannels(), audioOutput->getNumChannels()); --i >= 0;)
    {
        const auto& channel = audioOutput->getBuffer().getChannel (i);
        const auto numWritten = channel.isWritten() ? std::min (channel.getSize(), numSamples) : 0;
        auto* destination = host.getWritePointer (i);

        // The host's own samples may have come all the way through by reference.
        if (channel.getData() != destination)
            std::copy_n (channel.getData(), numWritten, destination);

        std::fill (destination + numWritten, destination + numSamples, 0.0f);
    }
}

} // namespace vrnx
