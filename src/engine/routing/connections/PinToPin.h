#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

class PinToPinMatrix;

/** The link from one source channel (its column) to one target channel (its row), with a gain and a delay line.

    Its matrix owns it. It is edited under the frame's audio lock; write and add are the audio thread's.
*/
class PinToPin : public juce::ChangeBroadcaster
{
public:
    PinToPin (PinToPinMatrix& owner, int row, int column);

    int getRow() const { return row; }
    int getColumn() const { return column; }

    /** The delay line is kept, unless the gain leaves 0 or returns to it. */
    void setGain (float);
    float getGain() const { return gain; }

    /** Empties the delay line. */
    void setDelay (int numSamples);
    int getDelay() const { return delay; }

    /** Whether the pin lies inside the matrix and has a gain. */
    bool isActive() const;

    /** Enters or leaves the matrix's active pins, with an empty delay line. */
    void updateActivity();

    /** Passes samples through the pin. The input may be the output. */
    void write (const float* input, float* output, int numSamples);

    /** Passes samples through the pin, on top of what the output holds. */
    void add (const float* input, float* output, int numSamples);

private:
    float exchangeWithRing (float input);

    PinToPinMatrix& matrix;
    const int row, column;
    float gain = 0.0f;
    int delay = 0;
    std::vector<float> ring;
    size_t writeIndex = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PinToPin)
};

} // namespace vrnx
