// Part of the mended VST 3 wrapper: see MendedWrappers.cmake.
#include <juce_core/juce_core.h>

#include <vector>

namespace juce
{

namespace
{
/** What JUCE puts before its trailer, and the trailer's size after it. */
constexpr size_t sizeFieldBytes = sizeof (uint64);

/** JUCE writes one level. Deeper would only mean that its reader, which recurses, could run out of stack. */
constexpr size_t maxDepth = 16;

/** JUCE writes a property or two. Its reader adds each property by searching those it has, so that many would take
    time that grows with the square of their number: the properties, children and array elements of the whole tree
    are bounded together.
*/
constexpr int maxItems = 256;

/** The value markers of var::writeToStream, and the sizes of those that have one. */
enum Marker
{
    intMarker = 1,
    trueMarker = 2,
    falseMarker = 3,
    doubleMarker = 4,
    stringMarker = 5,
    int64Marker = 6,
    arrayMarker = 7
};

constexpr int maxCompressedIntBytes = 4;
constexpr uint8 negativeFlag = 0x80;

/** Reads a block as JUCE's streams do, but fails instead of reading past its end. */
class Cursor
{
public:
    Cursor (const void* data, size_t numBytes) : next (static_cast<const uint8*> (data)), end (next + numBytes) {}

    bool isAtEnd() const { return next == end; }
    size_t remaining() const { return (size_t) (end - next); }

    bool skip (size_t numBytes)
    {
        if (numBytes > remaining())
            return false;

        next += numBytes;
        return true;
    }

    bool readByte (uint8& byte)
    {
        if (isAtEnd())
            return false;

        byte = *next++;
        return true;
    }

    /** As InputStream::readCompressedInt reads it, refusing what it would assert on, and negative counts. */
    bool readCount (int& count)
    {
        uint8 sizeByte = 0;

        if (! readByte (sizeByte))
            return false;

        const int numBytes = sizeByte & ~negativeFlag;
        char bytes[maxCompressedIntBytes] = {};

        if (numBytes > maxCompressedIntBytes || (size_t) numBytes > remaining())
            return false;

        std::memcpy (bytes, next, (size_t) numBytes);
        next += numBytes;
        count = (int) ByteOrder::littleEndianInt (bytes);
        return count >= 0 && (count == 0 || (sizeByte & negativeFlag) == 0);
    }

    /** A count of things of at least one byte each, which the rest of the block must be able to hold, and which
        with those counted before stays within maxItems.
    */
    bool readBoundedCount (int& count)
    {
        if (! readCount (count) || (size_t) count > remaining() || count > itemsLeft)
            return false;

        itemsLeft -= count;
        return true;
    }

    /** A text ending in a zero byte, as InputStream::readString reads it. An empty one is refused, as JUCE asserts on
        an empty name and ends the tree at an empty type.
    */
    bool readName()
    {
        const auto* start = next;

        while (next != end && *next != 0)
            ++next;

        if (next == end || next == start)
            return false;

        ++next;
        return CharPointer_UTF8::isValidString ((const char*) start, (int) (next - start));
    }

    /** Text of that length, in which JUCE's conversion would assert on broken UTF-8. */
    bool readText (size_t numBytes)
    {
        const auto* start = next;
        return skip (numBytes) && CharPointer_UTF8::isValidString ((const char*) start, (int) numBytes);
    }

private:
    const uint8* next;
    const uint8* const end;
    int itemsLeft = maxItems;
};

/** A tree whose properties or children, or an array whose elements, are still to come. */
struct Level
{
    bool isArray = false;
    int numProperties = 0;
    int numChildren = -1; // unread yet
    int numElements = 0;
};

bool readTreeStart (Cursor& cursor, std::vector<Level>& levels)
{
    Level tree;

    if (! cursor.readName() || ! cursor.readBoundedCount (tree.numProperties))
        return false;

    levels.push_back (tree);
    return true;
}

/** One value as var::readFromStream reads it. An array's elements are left for the walk. */
bool readValue (Cursor& cursor, std::vector<Level>& levels)
{
    int numBytes = 0;
    uint8 marker = 0;

    if (! cursor.readCount (numBytes))
        return false;

    if (numBytes == 0)
        return true;

    if (! cursor.readByte (marker))
        return false;

    const auto contentBytes = (size_t) numBytes - 1;

    switch (marker)
    {
        case intMarker: return cursor.skip (sizeof (int32));
        case int64Marker: return cursor.skip (sizeof (int64));
        case doubleMarker: return cursor.skip (sizeof (double));
        case trueMarker:
        case falseMarker: return true;
        case stringMarker: return cursor.readText (contentBytes);

        case arrayMarker:
        {
            Level array;
            array.isArray = true;
            levels.push_back (array);
            return cursor.readBoundedCount (levels.back().numElements);
        }

        // Binary data, and whatever JUCE skips.
        default: return cursor.skip (contentBytes);
    }
}

/** Takes the next step inside the innermost level, or leaves it once it is whole. */
bool step (Cursor& cursor, std::vector<Level>& levels)
{
    auto& level = levels.back();

    if (level.isArray)
    {
        if (level.numElements == 0)
            return levels.pop_back(), true;

        --level.numElements;
        return readValue (cursor, levels);
    }

    if (level.numProperties > 0)
    {
        --level.numProperties;
        return cursor.readName() && readValue (cursor, levels);
    }

    if (level.numChildren < 0)
        return cursor.readBoundedCount (level.numChildren);

    if (level.numChildren == 0)
        return levels.pop_back(), true;

    --level.numChildren;
    return readTreeStart (cursor, levels);
}
/** Whether the block holds exactly one tree as ValueTree::writeToStream writes it, so that ValueTree::readFromData
    reads it without reading past the end, asking for more memory than the block could describe, asserting, or
    recursing more than a few levels. The walk itself does not recurse.
*/
bool isReadableValueTree (const void* data, size_t numBytes)
{
    Cursor cursor (data, numBytes);
    std::vector<Level> levels;

    if (! readTreeStart (cursor, levels))
        return false;

    while (! levels.empty())
        if (levels.size() > maxDepth || ! step (cursor, levels))
            return false;

    return cursor.isAtEnd();
}

} // namespace

/** Whether a VST 3 state that ends in the identifier holds JUCE's trailer before it: a size that leaves room for
    itself, the identifier and the 8 bytes that JUCE writes ahead of the trailer, and a tree of that size that
    ValueTree::readFromData can read safely. Otherwise the whole block is the plug-in's own state.
*/
bool isSoundJucePrivateData (const char* state, uint64 stateSize, size_t identifierSize)
{
    const auto overhead = identifierSize + 2 * sizeFieldBytes;

    if (stateSize < overhead)
        return false;

    const auto sizeField = stateSize - identifierSize - sizeFieldBytes;
    uint64 treeSize = 0;
    std::memcpy (&treeSize, state + sizeField, sizeFieldBytes);
    treeSize = ByteOrder::swapIfBigEndian (treeSize);

    return treeSize <= stateSize - overhead
           && (treeSize == 0 || isReadableValueTree (state + sizeField - treeSize, treeSize));
}

} // namespace juce
