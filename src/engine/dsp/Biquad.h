#pragma once

#include "engine/dsp/StereoFrame.h"

namespace vrnx
{

/** The shapes of a filter band. The numbers are stored in documents. */
enum class BandType
{
    peak,
    lowShelf,
    highShelf,
    bandPass,
    lowPass,
    highPass,
    notch
};

/** What a band's coefficients follow from, in the terms of Robert Bristow-Johnson's audio EQ cookbook. */
struct BiquadShape
{
    BandType type = BandType::peak;

    /** The frequency, in radians per sample. */
    double omega = 0.0;

    /** The cookbook's A: the square root of the gain. */
    double a = 1.0;

    /** The quality factor. For a shelf, sqrt (2 A) instead, which gives the steepest slope without overshoot. */
    double q = 1.0;
};

/** The coefficients of a second-order filter, already divided by a0. */
struct BiquadCoefficients
{
    static BiquadCoefficients design (const BiquadShape&);

    /** The gain for a frequency in radians per sample. */
    double getMagnitudeAt (double omega) const;

    double invA0 = 0.0, a1 = 0.0, a2 = 0.0, b0 = 0.0, b1 = 0.0, b2 = 0.0;
};

/** The last two inputs and outputs of a second-order filter in Direct Form I. */
struct BiquadHistory
{
    StereoFrame process (StereoFrame frame, const BiquadCoefficients& c)
    {
        const auto x0 = frame.toLanes();

        // The last output enters last: everything before it need not wait for the previous frame.
        const auto y0 = x0 * c.b0 + x1 * c.b1 + x2 * c.b2 - y2 * c.a2 - y1 * c.a1;
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        return StereoFrame::fromLanes (y0);
    }

    StereoFrame::Lanes x1 {}, x2 {}, y1 {}, y2 {};
};

} // namespace vrnx
