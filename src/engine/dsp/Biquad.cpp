#include "engine/dsp/Biquad.h"

#include <cmath>
#include <complex>

namespace vrnx
{

namespace
{
struct Polynomial
{
    double k0, k1, k2;
};

BiquadCoefficients divide (Polynomial b, Polynomial a)
{
    const auto invA0 = 1.0 / a.k0;
    return { invA0, a.k1 * invA0, a.k2 * invA0, b.k0 * invA0, b.k1 * invA0, b.k2 * invA0 };
}

/** The high shelf is the low one mirrored about a quarter of the rate, which changes two signs. */
BiquadCoefficients designShelf (double a, double beta, double cosine, double sign)
{
    const auto c = sign * cosine, above = a + 1.0, below = a - 1.0;

    return divide (
        { a * (above - below * c + beta), sign * 2.0 * a * (below - above * c), a * (above - below * c - beta) },
        { above + below * c + beta, sign * -2.0 * (below + above * c), above + below * c - beta });
}
} // namespace

BiquadCoefficients BiquadCoefficients::design (const BiquadShape& shape)
{
    const auto s = std::sin (shape.omega), c = std::cos (shape.omega);
    const auto alpha = s / (2.0 * shape.q);
    const auto resonance = [c] (double width) { return Polynomial { 1.0 + width, -2.0 * c, 1.0 - width }; };

    switch (shape.type)
    {
        case BandType::peak: return divide (resonance (alpha * shape.a), resonance (alpha / shape.a));
        case BandType::lowShelf: return designShelf (shape.a, shape.q * s, c, 1.0);
        case BandType::highShelf: return designShelf (shape.a, shape.q * s, c, -1.0);
        case BandType::bandPass: return divide ({ alpha, 0.0, -alpha }, resonance (alpha));
        case BandType::lowPass: return divide ({ (1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0 }, resonance (alpha));
        case BandType::highPass: return divide ({ (1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0 }, resonance (alpha));
        case BandType::notch: return divide (resonance (0.0), resonance (alpha));
    }

    return {};
}

double BiquadCoefficients::getMagnitudeAt (double omega) const
{
    // Multiplied out in cosines, rounding could leave a negative number under the root at the foot of a notch.
    const auto z = std::polar (1.0, -omega);
    return std::abs (b0 + (b1 + b2 * z) * z) / std::abs (1.0 + (a1 + a2 * z) * z);
}

} // namespace vrnx
