#pragma once

#include <algorithm>
#include <vector>

namespace vrnx
{

/** An array whose storage only grows, so that the audio thread can resize it for free once it has been large enough. */
template <typename Element>
class GrowingBuffer
{
public:
    GrowingBuffer() = default;
    explicit GrowingBuffer (int initialSize) { setSize (initialSize); }

    /** Allocates only beyond the capacity, and the contents are then lost. A negative size counts as 0. */
    void setSize (int newSize)
    {
        used = std::max (newSize, 0);

        if (used > capacity())
            storage.assign ((std::size_t) used, Element {});
    }

    int size() const { return used; }
    int capacity() const { return (int) storage.size(); }
    bool isEmpty() const { return used == 0; }

    void fill (const Element& value) { std::fill (begin(), end(), value); }

    Element* data() { return storage.data(); }
    const Element* data() const { return storage.data(); }

    Element& operator[] (int index) { return data()[index]; }
    const Element& operator[] (int index) const { return data()[index]; }

    Element* begin() { return data(); }
    Element* end() { return data() + used; }
    const Element* begin() const { return data(); }
    const Element* end() const { return data() + used; }

    void swapWith (GrowingBuffer& other) noexcept
    {
        storage.swap (other.storage);
        std::swap (used, other.used);
    }

private:
    std::vector<Element> storage;
    int used = 0;
};

} // namespace vrnx
