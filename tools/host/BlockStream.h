/*
 * Serves a copy of a block as a VST 3 stream that can be read and sought but not written. read()
 * and seek() share one position, which both keep between 0 and the size; read() relies on that
 * when it works out how much is left. The reference count is kept for the plug-in's sake alone,
 * and reaching zero deletes nothing.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/base/ibstream.h>

#include <algorithm>

namespace vrnx::host
{

/** A VST 3 host's stream over a block, for a plug-in to read. It gives at most so many bytes for each read, as a stream
    may, and can tell its size or not.

    It lives on its user's stack or as a member: the plug-in's references do not own it.
*/
class BlockStream final : public Steinberg::IBStream,
                          public Steinberg::ISizeableStream
{
public:
    BlockStream (const void* data, size_t numBytes, int maxBytesForEachRead, bool shouldTellItsSize)
        : content (data, numBytes),
          maxBytesPerRead (maxBytesForEachRead),
          tellsItsSize (shouldTellItsSize)
    {
    }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override
    {
        using Steinberg::FUnknownPrivate::iidEqual;
        *object = nullptr;

        // Both bases bring an FUnknown of their own, so it is always answered through IBStream to
        // keep the object's identity the same. When the size is to stay untold, the second
        // interface is denied altogether.
        if (iidEqual (iid, Steinberg::FUnknown::iid) || iidEqual (iid, Steinberg::IBStream::iid))
            *object = static_cast<Steinberg::IBStream*> (this);
        else if (tellsItsSize && iidEqual (iid, Steinberg::ISizeableStream::iid))
            *object = static_cast<Steinberg::ISizeableStream*> (this);
        else
            return Steinberg::kNoInterface;

        addRef();
        return Steinberg::kResultOk;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return (Steinberg::uint32) ++references; }
    Steinberg::uint32 PLUGIN_API release() override { return (Steinberg::uint32) --references; }

    Steinberg::tresult PLUGIN_API read (void* buffer,
                                        Steinberg::int32 numBytes,
                                        Steinberg::int32* numBytesRead) override
    {
        // With 10 bytes, a limit of 4 and the position at 8, a request for 6 is cut to 4 and then
        // to the 2 that are left. A negative request gives 0.
        const auto numGiven = std::clamp (std::min (numBytes, maxBytesPerRead), 0, (int) (getSize() - position));
        if (numGiven > 0)
            std::memcpy (buffer, content.begin() + position, (size_t) numGiven);

        position += numGiven;

        if (numBytesRead != nullptr)
            *numBytesRead = numGiven;

        // The end of the block is no error: the reader learns of it from a count of 0.
        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API write (void*, Steinberg::int32, Steinberg::int32*) override
    {
        return Steinberg::kResultFalse;
    }

    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 offset,
                                        Steinberg::int32 mode,
                                        Steinberg::int64* result) override
    {
        const auto origin = mode == kIBSeekSet ? 0 : mode == kIBSeekCur ? position : getSize();
        // Places outside the block are moved to its nearer end: of 10 bytes, 3 before the end
        // gives 7 and 5 past it gives 10.
        position = std::clamp (origin + offset, Steinberg::int64 (0), getSize());
        return tell (result);
    }

    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* result) override
    {
        if (result != nullptr)
            *result = position;

        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override
    {
        size = getSize();
        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64) override { return Steinberg::kResultFalse; }

    Steinberg::int64 getPosition() const { return position; }

private:
    Steinberg::int64 getSize() const { return (Steinberg::int64) content.getSize(); }

    const juce::MemoryBlock content;
    const int maxBytesPerRead;
    const bool tellsItsSize;
    Steinberg::int64 position = 0;
    // Starts at 1 for the user who holds the object.
    int references = 1;
};

} // namespace vrnx::host
