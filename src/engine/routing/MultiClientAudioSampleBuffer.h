#pragma once

#include "core/GrowingBuffer.h"

#include <juce_core/juce_core.h>

namespace vrnx
{

/** The samples of an audio port, with a count of who has written and read each channel in the current block.

    A channel that nobody wrote is silence, whatever its memory holds. For the length of one block a channel may stand
    on memory that is not its own, which saves a copy. Nothing is allocated unless the buffer has to grow.
*/
template <typename Sample>
class MultiClientAudioSampleBuffer
{
public:
    class Channel
    {
    public:
        Sample* getData() const { return data; }
        int getSize() const { return size; }

        /** Goes back to the channel's own memory, whose content is unspecified. */
        void useOwnStorage (int numSamples)
        {
            storage.setSize (numSamples);
            standOn (storage.data(), numSamples, true);
        }

        /** Stands on memory that others still need as it is, such as the host's. */
        void borrow (Sample* samples, int numSamples) { standOn (samples, numSamples, false); }

        /** Stands on the memory of a channel that nobody reads any more in this block. */
        void takeOver (const Channel& other) { standOn (other.data, other.size, other.exclusive); }

        /** Whether the samples may be changed in place. */
        bool isExclusive() const { return exclusive; }

        /** Copies borrowed samples into the channel's own memory. */
        void makeExclusive()
        {
            if (exclusive)
                return;

            const auto* borrowed = data;
            useOwnStorage (size);
            std::copy_n (borrowed, size, data);
        }

        /** Makes the memory hold silence. This does not count as a write. */
        void fillWithSilence (int numSamples)
        {
            useOwnStorage (numSamples);
            std::fill_n (data, size, Sample());
        }

        /** Whoever puts samples into the channel says so. */
        void addWriter() { ++writers; }
        int getNumWriters() const { return writers; }
        bool isWritten() const { return writers != 0; }

        void addReader() { ++readers; }
        int getNumReaders() const { return readers; }

        void resetCounts() { writers = readers = 0; }

    private:
        void standOn (Sample* samples, int numSamples, bool mayChangeThem)
        {
            data = samples;
            size = numSamples;
            exclusive = mayChangeThem;
        }

        GrowingBuffer<Sample> storage;
        Sample* data = nullptr;
        int size = 0;
        bool exclusive = true;
        int writers = 0, readers = 0;
    };

    MultiClientAudioSampleBuffer() { setSize (1, 0); }
    virtual ~MultiClientAudioSampleBuffer() = default;

    int getNumChannels() const { return numChannels; }
    int getNumSamples() const { return numSamples; }

    Channel& getChannel (int index) { return *channels.getUnchecked (index); }
    const Channel& getChannel (int index) const { return *channels.getUnchecked (index); }

    /** Puts every channel back on its own memory. Channels that fall out of use are kept for later. */
    void setSize (int newNumChannels, int newNumSamples)
    {
        numChannels = std::max (0, newNumChannels);
        numSamples = std::max (0, newNumSamples);

        while (channels.size() < numChannels)
            channels.add (std::make_unique<Channel>());

        for (int i = 0; i < numChannels; ++i)
            getChannel (i).useOwnStorage (numSamples);
    }

    /** Changes the length without disturbing the channels that are written already. */
    void resizeUnwrittenChannels (int newNumSamples)
    {
        numSamples = std::max (0, newNumSamples);

        for (int i = 0; i < numChannels; ++i)
            if (auto& channel = getChannel (i); ! channel.isWritten())
                channel.useOwnStorage (numSamples);
    }

    void silenceUnwrittenChannels()
    {
        for (int i = 0; i < numChannels; ++i)
            if (auto& channel = getChannel (i); ! channel.isWritten())
                channel.fillWithSilence (numSamples);
    }

    /** Begins a block: no channel has been written or read. */
    void resetCounts()
    {
        for (auto* channel : channels)
            channel->resetCounts();
    }

private:
    juce::OwnedArray<Channel> channels;
    int numChannels = 0, numSamples = 0;

    JUCE_DECLARE_NON_COPYABLE (MultiClientAudioSampleBuffer)
};

} // namespace vrnx
