#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vrnx::host
{

/** Controller 1, which is the hand on the record. The value goes from 0 to 127. */
juce::MidiMessage scratchEvent (int value);

/** A hand that moves through the positions, each from 0 to 1, at an even pace and in so many samples for each stroke.

    There is one event at the start of each block, which both interfaces deliver alike.
*/
juce::MidiBuffer createGesture (const std::vector<double>& positions, int samplesPerStroke, int blockSize);

} // namespace vrnx::host
