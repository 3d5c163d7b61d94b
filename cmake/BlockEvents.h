// The events that a host hands over for one block, as the mended plug-in wrappers take them in (MendedWrappers.cmake).
#pragma once

#include <algorithm>
#include <vector>

namespace vrnx::wrappers
{

/** Collects a block's MIDI events within bounds fixed when the plug-in is prepared, then hands them on in time order.

    JUCE's own buffer inserts each event after a search from its start, so that a flood of events cost the square of
    their number; here adding costs the same for every event, and the sort n log n. Nothing allocates once prepared: an
    event beyond the bounds, or one that comes before preparing, is dropped. Audio thread only, once prepared.
*/
class BlockEvents
{
public:
    static constexpr int maxEvents = 8192;
    static constexpr int maxBytes = 1 << 17;

    /** The longest event, sysex included, that JUCE's buffer can hold. */
    static constexpr int maxEventBytes = 0xffff;

    /** Makes room, here and in the buffer that the events go to. Not on the audio thread. */
    void prepare (juce::MidiBuffer& destination)
    {
        entries.reserve (maxEvents);
        bytes.reserve (maxBytes);
        destination.ensureSize (destinationBytes);
        clear();
    }

    void clear()
    {
        entries.clear();
        bytes.clear();
        isSorted = true;
    }

    /** Takes one MIDI message, or sysex with its framing bytes. False if it is dropped. */
    bool add (const void* data, int numBytes, int time)
    {
        const auto* first = static_cast<const juce::uint8*> (data);

        if (first == nullptr || numBytes <= 0 || numBytes > maxEventBytes)
            return false;

        return addParts (first, getMessageLength (first, numBytes), nullptr, 0, nullptr, 0, time);
    }

    bool add (const juce::MidiMessage& message, int time)
    {
        return add (message.getRawData(), message.getRawDataSize(), time);
    }

    /** Takes the body of a sysex message, which this frames. */
    bool addSysExBody (const void* body, int numBytes, int time)
    {
        static constexpr juce::uint8 start = 0xf0, end = 0xf7;

        if (body == nullptr || numBytes < 0 || numBytes > maxEventBytes - 2)
            return false;

        return addParts (&start, 1, static_cast<const juce::uint8*> (body), numBytes, &end, 1, time);
    }

    /** VST 2's list of events, of which MIDI and sysex are taken. */
    template <typename Events, typename MidiEvent, typename SysExEvent>
    void addVst2Events (const Events* events, int midiType, int sysExType)
    {
        if (events == nullptr)
            return;

        for (int i = 0; i < std::min ((int) events->numEvents, maxEvents); ++i)
        {
            const auto* event = events->events[i];

            if (event == nullptr)
                continue;

            if (event->type == midiType)
                add (reinterpret_cast<const MidiEvent*> (event)->midiData, 4, event->deltaFrames);
            else if (event->type == sysExType)
            {
                const auto* sysEx = reinterpret_cast<const SysExEvent*> (event);

                // A claimed length beyond what one event may hold is not read at all.
                if (sysEx->dumpBytes > 0 && sysEx->dumpBytes <= maxEventBytes)
                    add (sysEx->sysexDump, (int) sysEx->dumpBytes, event->deltaFrames);
            }
        }
    }

    /** Appends what was taken to the buffer, in time order and in the order it came for equal times, and empties this. */
    void moveInto (juce::MidiBuffer& destination)
    {
        if (! isSorted)
            std::sort (entries.begin(), entries.end(),
                       [] (const Entry& a, const Entry& b)
                       { return a.time != b.time ? a.time < b.time : a.offset < b.offset; });

        for (const auto& entry : entries)
            append (destination, entry.time, bytes.data() + entry.offset, entry.size);

        clear();
    }

private:
    static constexpr size_t headerBytes = sizeof (juce::int32) + sizeof (juce::uint16);
    static constexpr size_t destinationBytes = (size_t) maxBytes + (size_t) maxEvents * headerBytes;

    struct Entry
    {
        int time, offset, size;
    };

    static int getMessageLength (const juce::uint8* data, int numBytes)
    {
        if (*data != 0xf0)
            return std::min (numBytes, juce::MidiMessage::getMessageLengthFromFirstByte (*data));

        const auto* end = std::find (data, data + numBytes, (juce::uint8) 0xf7);
        return (int) (end - data) + (end != data + numBytes ? 1 : 0);
    }

    bool addParts (
        const juce::uint8* a, int aSize, const juce::uint8* b, int bSize, const juce::uint8* c, int cSize, int time)
    {
        const auto size = aSize + bSize + cSize;

        if (entries.size() == entries.capacity() || bytes.size() + (size_t) size > bytes.capacity())
            return false;

        isSorted = isSorted && (entries.empty() || entries.back().time <= time);
        entries.push_back ({ time, (int) bytes.size(), size });
        bytes.insert (bytes.end(), a, a + aSize);
        bytes.insert (bytes.end(), b, b + bSize);
        bytes.insert (bytes.end(), c, c + cSize);
        return true;
    }

    /** At the end, where JUCE's buffer would search for the place, since what comes is in order. Within the room
        made when preparing, which the taken events never exceed.
    */
    static void append (juce::MidiBuffer& destination, int time, const juce::uint8* data, int size)
    {
        auto& storage = destination.data;

        if ((size_t) storage.size() + headerBytes + (size_t) size > destinationBytes)
            return;

        const auto start = storage.size();
        storage.insertMultiple (start, 0, (int) headerBytes + size);
        auto* item = storage.begin() + start;
        juce::writeUnaligned<juce::int32> (item, time);
        juce::writeUnaligned<juce::uint16> (item + sizeof (juce::int32), (juce::uint16) size);
        std::copy_n (data, size, item + headerBytes);
    }

    std::vector<Entry> entries;
    std::vector<juce::uint8> bytes;
    bool isSorted = true;
};

} // namespace vrnx::wrappers
