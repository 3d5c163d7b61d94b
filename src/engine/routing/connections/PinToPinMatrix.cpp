/*
 * Keeps the pins in rows that grow but never shrink, with numRows and numColumns marking the part
 * in use. Resizing rebuilds the list of active pins by having the pins in range enter themselves.
 * Gains are stored row by row as base64 floats, and reading checks them fully before anything is
 * changed.
 */
#include "engine/routing/connections/PinToPinMatrix.h"

#include <optional>

namespace vrnx
{

namespace
{

constexpr auto columnsAttribute = "cols";
constexpr auto rowsAttribute = "rows";
constexpr int maxStoredChannels = 256;

float getIdentityGain (const PinToPin& pin)
{
    return pin.getRow() == pin.getColumn() ? 1.0f : 0.0f;
}

std::optional<std::vector<float>> decodeGains (const juce::String& text, size_t count)
{
    // The text begins with its size in bytes, which JUCE allocates unseen. Each character after it holds six bits.
    const auto statedBytes = text.upToFirstOccurrenceOf (".", false, false).getIntValue();
    // A 2 by 2 matrix takes 16 bytes, which are 22 characters: 22 * 6 / 8 gives 16 again. A text
    // without a dot holds 0 bytes by this count.
    const auto heldBytes = (juce::int64) text.fromFirstOccurrenceOf (".", false, false).length() * 6 / 8;
    juce::MemoryBlock block;

    if (statedBytes < 0 || statedBytes > heldBytes || ! block.fromBase64Encoding (text)
        || block.getSize() < count * sizeof (float))
        return {};

    std::vector<float> gains (count);
    std::copy_n (static_cast<const float*> (block.getData()), count, gains.begin());

    // An infinite or NaN gain would spread into the sound, so one of them rejects the whole text.
    if (! std::all_of (gains.begin(), gains.end(), [] (float gain) { return std::isfinite (gain); }))
        return {};

    return gains;
}

} // namespace

void PinToPinMatrix::setSize (int rows, int columns)
{
    // Pins in range enter again below, and those now outside stay off the list. The new size must
    // be set first, as isActive compares against it.
    activePins.clearQuick();
    numRows = std::max (0, rows);
    numColumns = std::max (0, columns);
    pinRows.resize (std::max (pinRows.size(), (size_t) numRows));

    for (int row = 0; row < numRows; ++row)
    {
        auto& pins = pinRows[(size_t) row];

        for (int column = 0; column < numColumns; ++column)
        {
            // Pins are appended in column order, so a pin's index in its row equals its column. A
            // new pin starts at gain 0 and inactive; on the diagonal, setGain crosses zero and
            // activates it.
            if (column < pins.size())
                pins[column]->updateActivity();
            else if (auto* pin = pins.add (std::make_unique<PinToPin> (*this, row, column)); row == column)
                pin->setGain (1.0f);
        }
    }

    sendChangeMessage();
}

PinToPin* PinToPinMatrix::getPin (int row, int column) const
{
    // The bounds are the current size, as pinRows may hold further pins kept from a larger one.
    const auto inRange = juce::isPositiveAndBelow (row, numRows) && juce::isPositiveAndBelow (column, numColumns);
    return inRange ? pinRows[(size_t) row][column] : nullptr;
}

std::vector<PinToPin*> PinToPinMatrix::getPinsInRange() const
{
    std::vector<PinToPin*> pins;

    for (int row = 0; row < numRows; ++row)
        for (int column = 0; column < numColumns; ++column)
            pins.push_back (getPin (row, column));

    return pins;
}

void PinToPinMatrix::setDelay (int numSamples)
{
    for (auto* pin : getPinsInRange())
        pin->setDelay (numSamples);
}

void PinToPinMatrix::resetToDiagonal()
{
    // Pins out of range get their gain too, but stay inactive until the matrix grows to include
    // them.
    for (const auto& pins : pinRows)
        for (auto* pin : pins)
            pin->setGain (getIdentityGain (*pin));
}

std::unique_ptr<juce::XmlElement> PinToPinMatrix::createXml() const
{
    juce::MemoryOutputStream gains;

    for (const auto* pin : getPinsInRange())
        gains.writeFloat (pin->getGain());

    auto element = std::make_unique<juce::XmlElement> (xmlTag);
    element->setAttribute (columnsAttribute, numColumns);
    element->setAttribute (rowsAttribute, numRows);
    element->addTextElement (gains.getMemoryBlock().toBase64Encoding());
    return element;
}

void PinToPinMatrix::readXml (const juce::XmlElement& element)
{
    const auto columns = element.getIntAttribute (columnsAttribute, numColumns);
    const auto rows = element.getIntAttribute (rowsAttribute, numRows);

    // Checked before the multiplication, which therefore stays at or below 256 * 256 = 65536 and
    // cannot overflow.
    if (std::min (rows, columns) < 0 || std::max (rows, columns) > maxStoredChannels)
        return;

    if (const auto gains = decodeGains (element.getAllSubText().trim(), (size_t) (rows * columns)))
    {
        setSize (rows, columns);

        // The index mirrors the order in which createXml writes: with 3 columns, row 1 and column
        // 2 read gain 5.
        for (auto* pin : getPinsInRange())
            pin->setGain ((*gains)[(size_t) (pin->getRow() * columns + pin->getColumn())]);
    }
}

// A 2 by 2 identity gives the lines "1.00,0.00," and "0.00,1.00,", with a comma after the last
// gain too.
juce::String PinToPinMatrix::toString() const
{
    juce::String text;

    for (int row = 0; row < numRows; ++row)
    {
        for (int column = 0; column < numColumns; ++column)
            text << juce::String (getPin (row, column)->getGain(), 2) << ",";

        text << "\n";
    }

    return text;
}

} // namespace vrnx
