#pragma once

namespace vrnx
{

/** One sample of a channel pair, laid out so that a single instruction computes both lanes.

    The pair's second channel comes first. Make frames with fromChannels, and the order cannot go wrong.
*/
struct alignas (16) StereoFrame
{
    static constexpr StereoFrame fromChannels (double channel0, double channel1) { return { channel1, channel0 }; }

    /** Both lanes in one register. GCC does not pair up a filter's feedback by itself, and is then much slower. */
    using Lanes = double __attribute__ ((vector_size (16)));

    static StereoFrame fromLanes (Lanes lanes) { return { lanes[0], lanes[1] }; }
    Lanes toLanes() const { return Lanes { channel1, channel0 }; }

    constexpr StereoFrame operator+ (StereoFrame other) const
    {
        return { channel1 + other.channel1, channel0 + other.channel0 };
    }

    constexpr StereoFrame operator- (StereoFrame other) const
    {
        return { channel1 - other.channel1, channel0 - other.channel0 };
    }

    /** Lane by lane. */
    constexpr StereoFrame operator* (StereoFrame other) const
    {
        return { channel1 * other.channel1, channel0 * other.channel0 };
    }

    constexpr StereoFrame operator* (double gain) const { return { channel1 * gain, channel0 * gain }; }
    constexpr StereoFrame& operator+= (StereoFrame other) { return *this = *this + other; }

    double channel1 = 0.0, channel0 = 0.0;
};

} // namespace vrnx
