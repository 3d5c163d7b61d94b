#pragma once

#include "engine/routing/connections/PinToPin.h"

namespace vrnx
{

/** The pins of a connection: a row for each target channel and a column for each source channel.

    It grows as the identity. Pins that it shrinks past are kept with their gains, for when it grows again.
*/
class PinToPinMatrix : public juce::ChangeBroadcaster
{
public:
    static constexpr auto xmlTag = "pins";

    int getNumRows() const { return numRows; }
    int getNumColumns() const { return numColumns; }

    /** Empties every delay line. */
    void setSize (int rows, int columns);

    /** Null outside the current size. */
    PinToPin* getPin (int row, int column) const;

    /** The pins that sound goes through. */
    const juce::Array<PinToPin*>& getActivePins() const { return activePins; }

    /** For the pins inside the current size. */
    void setDelay (int numSamples);

    /** Makes it the identity again, beyond the current size too. */
    void resetToDiagonal();

    std::unique_ptr<juce::XmlElement> createXml() const;

    /** An element with an impossible size, or with gains that are missing or no numbers, changes nothing. */
    void readXml (const juce::XmlElement&);

    /** One line of gains for each row. */
    juce::String toString() const;

private:
    friend class PinToPin;

    /** Row by row. */
    std::vector<PinToPin*> getPinsInRange() const;

    std::vector<juce::OwnedArray<PinToPin>> pinRows;
    juce::Array<PinToPin*> activePins;
    int numRows = 0, numColumns = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PinToPinMatrix)
};

} // namespace vrnx
