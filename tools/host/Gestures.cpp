/*
 * Turns a list of hand positions into evenly spaced controller events by interpolating between
 * neighbours.
 */
#include "host/Gestures.h"

namespace vrnx::host
{

namespace
{
constexpr int midiChannel = 1;
constexpr int scratchController = 1;
constexpr double highestValue = 127.0;
} // namespace

juce::MidiMessage scratchEvent (int value)
{
    return juce::MidiMessage::controllerEvent (midiChannel, scratchController, value);
}

juce::MidiBuffer createGesture (const std::vector<double>& positions, int samplesPerStroke, int blockSize)
{
    // Strokes lie between positions, so a single position gives no events.
    const auto numSamples = ((int) positions.size() - 1) * samplesPerStroke;
    juce::MidiBuffer events;

    for (int sample = 0; sample < numSamples; sample += blockSize)
    {
        const auto stroke = (size_t) (sample / samplesPerStroke);
        const auto progress = (double) (sample % samplesPerStroke) / samplesPerStroke;
        // With positions 0 and 1, 100 samples per stroke and blocks of 64, sample 64 gives 0.64,
        // sent as 81.
        const auto position = juce::jmap (progress, positions[stroke], positions[stroke + 1]);

        events.addEvent (scratchEvent (juce::roundToInt (position * highestValue)), sample);
    }

    return events;
}

} // namespace vrnx::host
