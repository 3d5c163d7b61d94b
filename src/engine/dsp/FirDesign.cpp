/*
 * Filters start as one half of a sampled sinc, which mirror turns into a whole symmetric kernel
 * and a window then tapers in place. designLowPass chains these steps; getPresetKernel takes its
 * kernel from there or from a fixed half, and scales it. No state is kept between calls.
 */
#include "engine/dsp/FirDesign.h"

#include <juce_core/juce_core.h>

#include <numeric>

namespace vrnx::fir
{

namespace
{
constexpr auto pi = juce::MathConstants<double>::pi;
constexpr double lowPassBeta = 10.0;

/** The modified Bessel function of the first kind and order 0, as a power series. */
double besselI0 (double x)
{
    constexpr double precision = 1e-6;
    // Each term is the last one times (x / 2m) squared: x = 2 gives 1, 1, 0.25, 0.0278. The loop
    // ends once a term adds no more than a millionth of the sum.
    auto sum = 1.0, term = 1.0;

    for (int m = 1; term > precision * sum; ++m)
    {
        term *= juce::square (x / (2.0 * m));
        sum += term;
    }

    return sum;
}

/** The window is asked for positions from 0 at the first coefficient to 1 at the last. */
template <typename Window>
void applyWindow (Kernel& kernel, Window window)
{
    // A single coefficient has no span to divide by, and stays as it is.
    if (kernel.size() > 1)
        for (std::size_t i = 0; i < kernel.size(); ++i)
            kernel[i] *= window ((double) i / (double) (kernel.size() - 1));
}

void applyCosineWindow (Kernel& kernel, double k0, double k1, double k2, double k3)
{
    applyWindow (kernel,
                 [=] (double position)
                 {
                     const auto angle = 2.0 * pi * position;
                     return k0 - k1 * std::cos (angle) + k2 * std::cos (2.0 * angle) - k3 * std::cos (3.0 * angle);
                 });
}

/** A low pass whose transition band ends at half of the lower rate, so that nothing which passes can alias. */
Kernel designResampler (int factor, int length)
{
    // Kaiser's estimate for 100 dB, as a fraction of half the sample rate.
    const auto transitionWidth = 12.9 / (length - 1);
    // Half of the transition lies on each side of the cutoff. Factor 2 and length 257 give a width
    // of 12.9 / 256 = 0.0504, so the cutoff is 0.4748 and the transition ends at 0.5.
    return designLowPass (length, 1.0 / factor - transitionWidth / 2.0);
}

Kernel getUnscaledKernel (Preset preset)
{
    switch (preset)
    {
        case Preset::times4With5: return mirror ({ 1.0000053785, 0.4910364537, 0.0533262945 });
        case Preset::times2With257: return designResampler (2, 257);
        case Preset::times4With257: return designResampler (4, 257);
        case Preset::times4With129: return designResampler (4, 129);
    }

    return {};
}
} // namespace

Kernel lowPassSinc (int halfLength, double cutoff)
{
    Kernel half;

    // At k = 0 the quotient would be 0 / 0; its limit is the cutoff.
    for (int k = 0; k < halfLength; ++k)
        half.push_back (k == 0 ? cutoff : std::sin (pi * k * cutoff) / (pi * k));

    return half;
}

Kernel bandPassSinc (int halfLength, double lowFrequency, double highFrequency, double sampleRate)
{
    // What passes below the high edge, less what passes below the low edge, is the band. An edge
    // of 6000 Hz at a rate of 48000 Hz becomes a cutoff of 0.25.
    auto half = lowPassSinc (halfLength, 2.0 * highFrequency / sampleRate);
    const auto below = lowPassSinc (halfLength, 2.0 * lowFrequency / sampleRate);

    std::transform (half.begin(), half.end(), below.begin(), half.begin(), std::minus<>());
    return half;
}

Kernel halfBandSinc (int halfLength)
{
    return lowPassSinc (halfLength, 0.5);
}

Kernel mirror (const Kernel& half)
{
    Kernel kernel (half.rbegin(), half.rend());

    // The centre is taken only once, so a, b, c becomes c, b, a, b, c. An empty half has no second
    // element to start from.
    if (! half.empty())
        kernel.insert (kernel.end(), half.begin() + 1, half.end());

    return kernel;
}

void applyKaiserWindow (Kernel& kernel, double beta)
{
    // The root is 1 in the middle, where the window is 1, and 0 at both ends, where it falls to 1
    // / peak.
    applyWindow (kernel, [beta, peak = besselI0 (beta)] (double position)
                 { return besselI0 (beta * std::sqrt (1.0 - juce::square (2.0 * position - 1.0))) / peak; });
}

void applyBlackmanNuttallWindow (Kernel& kernel)
{
    applyCosineWindow (kernel, 0.3635819, 0.4891775, 0.1365995, 0.0106411);
}

void applyBlackmanHarrisWindow (Kernel& kernel)
{
    applyCosineWindow (kernel, 0.35875, 0.48829, 0.14128, 0.01168);
}

Kernel designLowPass (int length, double cutoff)
{
    // An even length comes out one shorter: 256 gives a half of 128, and so a kernel of 255.
    auto kernel = mirror (lowPassSinc ((length + 1) / 2, cutoff));
    applyKaiserWindow (kernel, lowPassBeta);
    return kernel;
}

Kernel getPresetKernel (Preset preset)
{
    auto kernel = getUnscaledKernel (preset);
    // The sum is the gain at 0 Hz, which truncation and windowing move slightly away from 1.
    const auto sum = std::accumulate (kernel.begin(), kernel.end(), 0.0);

    for (auto& coefficient : kernel)
        coefficient /= sum;

    return kernel;
}

} // namespace vrnx::fir
