/*
 * Runs frames through a band's filter and glides when the band's design changes. The state keeps
 * its own copy of the design and notices a change by comparing revisions with the source. Once the
 * glide is over, the copied coefficients are used as they are; until then processUnsettled() moves
 * the shape one step per frame and designs coefficients from it.
 */
#include "engine/dsp/BiquadFilterState.h"

namespace vrnx
{

namespace
{
// The type is not compared, so a change of type alone takes effect at once, without a glide.
bool isCloseTo (const BiquadShape& shape, const BiquadShape& other)
{
    constexpr double tolerance = 1e-8;

    return std::abs (shape.omega - other.omega) <= tolerance && std::abs (shape.a - other.a) <= tolerance
           && std::abs (shape.q - other.q) <= tolerance;
}

BiquadShape stepTowards (const BiquadShape& goal, const BiquadShape& shape, double weight)
{
    const auto step = [weight] (double to, double from) { return weight * to + (1.0 - weight) * from; };
    return { goal.type, step (goal.omega, shape.omega), step (goal.a, shape.a), step (goal.q, shape.q) };
}
} // namespace

void BiquadFilterState::setCoefficientSource (const BiquadPeakEQCoeffs* band)
{
    if (std::exchange (source, band) != band)
        restart();
}

void BiquadFilterState::restart()
{
    history = {};
    // Stays false without a source, which keeps isSettled() from following a null pointer.
    arrived = source != nullptr;

    if (source != nullptr)
    {
        target = source->getDesign();
        smoothed = target.shape;
    }
}

StereoFrame BiquadFilterState::processUnsettled (StereoFrame frame)
{
    if (source == nullptr)
        return frame;

    if (target.revision != source->getRevision())
        target = source->getDesign();

    // Each step covers only a share of the way, so the tolerance is what ends a glide. With a
    // smoothing of 0.25, A goes from 1 towards 2 by way of 1.25 and 1.4375.
    arrived = isCloseTo (smoothed, target.shape);
    smoothed = arrived ? target.shape : stepTowards (target.shape, smoothed, smoothing);

    return history.process (frame, arrived ? target.coefficients : BiquadCoefficients::design (smoothed));
}

void BiquadFilterState::processInSeries (BiquadFilterState& first, BiquadFilterState& second, StereoFrameBuffer& frames)
{
    if (! first.isSettled() || ! second.isSettled())
    {
        for (auto& frame : frames)
            frame = second.processFrame (first.processFrame (frame));

        return;
    }

    // Copies can stay in registers, and in one loop each filter works while the other waits for its last output.
    const auto firstCoefficients = first.target.coefficients, secondCoefficients = second.target.coefficients;
    auto firstHistory = first.history, secondHistory = second.history;

    for (auto& frame : frames)
        frame = secondHistory.process (firstHistory.process (frame, firstCoefficients), secondCoefficients);

    // Without this, the next block would continue from outdated samples.
    first.history = firstHistory;
    second.history = secondHistory;
}

} // namespace vrnx
