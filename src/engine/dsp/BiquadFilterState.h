#pragma once

#include "engine/dsp/BiquadPeakEQCoeffs.h"
#include "engine/dsp/StereoFrameBuffer.h"

namespace vrnx
{

/** Filters with a band's coefficients, and glides to new ones when the band changes.

    Whoever filters owns the state, uses it on one thread at a time, and keeps the band alive. Without a band, frames
    pass unchanged.
*/
class BiquadFilterState
{
public:
    explicit BiquadFilterState (const BiquadPeakEQCoeffs* band = nullptr) { setCoefficientSource (band); }

    /** Restarts, unless the band is the current one. */
    void setCoefficientSource (const BiquadPeakEQCoeffs* band);

    /** Starts again from silence, at the band's current values and without a glide. */
    void restart();

    /** The share of the remaining way that a glide goes in one frame. At first it is 1: no glide at all.

        Limited to 1, since a larger share overshoots further each frame. Anything not above 0 counts as 1.
    */
    void setSmoothing (double weightOfTarget)
    {
        smoothing = weightOfTarget > 0.0 ? std::min (weightOfTarget, 1.0) : 1.0;
    }

    StereoFrame processFrame (StereoFrame frame)
    {
        return isSettled() ? history.process (frame, target.coefficients) : processUnsettled (frame);
    }

    /** Gives what second.processFrame (first.processFrame (frame)) would, for every frame, but faster. */
    static void processInSeries (BiquadFilterState& first, BiquadFilterState& second, StereoFrameBuffer&);

private:
    bool isSettled() const { return arrived && target.revision == source->getRevision(); }

    StereoFrame processUnsettled (StereoFrame);

    const BiquadPeakEQCoeffs* source = nullptr;
    BiquadPeakEQCoeffs::Design target;
    BiquadShape smoothed;
    BiquadHistory history;
    double smoothing = 1.0;

    /** Whether there is a source, and the smoothed shape is the target's. */
    bool arrived = false;
};

} // namespace vrnx
