#pragma once

#include "product/Quenza.h"

namespace vrnx::test
{

/** A controller message at a position counted from the start of a whole performance. */
struct Move
{
    int position, value, controller = 1;
};

/** The whole instrument, without a plug-in wrapper around it. */
struct QuenzaInstance
{
    void prepare (double sampleRate = 44100.0, int blockSize = 512) { frame->prepareToPlay (sampleRate, blockSize); }

    void load (const juce::File& file, double markerPosition = 0.5)
    {
        scratcher.getStartMarker().setPosition (markerPosition, true);
        scratcher.getAudioPart().setFile (file, true, true);
    }

    juce::AudioBuffer<float> play (int numSamples, const std::vector<Move>& moves, int blockSize = 512)
    {
        juce::AudioBuffer<float> output (2, numSamples);
        output.clear();

        for (int start = 0; start < numSamples; start += blockSize)
        {
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, start,
                                            std::min (blockSize, numSamples - start));
            juce::MidiBuffer midi;

            for (const auto& move : moves)
                if (std::max (move.position, 0) / blockSize == start / blockSize)
                    midi.addEvent (juce::MidiMessage::controllerEvent (3, move.controller, move.value),
                                   move.position - start);

            frame->processBlock (block, midi);
        }

        return output;
    }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock state;
        frame->getStateInformation (state);
        return state;
    }

    void restore (const juce::MemoryBlock& state)
    {
        frame->setStateInformation (state.getData(), (int) state.getSize());
    }

    std::unique_ptr<VRNXStudioFrame> frame = Quenza::createInstance();
    Quenza& product = dynamic_cast<Quenza&> (*frame->getProduct());
    ScratcherModule& module = product.getModule();
    Scratcher& scratcher = module.getScratcher();
};

} // namespace vrnx::test
