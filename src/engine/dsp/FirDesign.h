#pragma once

#include <vector>

/** The making of FIR low passes and band passes. All of it allocates, so none of it is for the audio thread. */
namespace vrnx::fir
{

using Kernel = std::vector<double>;

// These give one half of an ideal filter's response, beginning at its centre.

/** The cutoff is a fraction of half the sample rate. */
Kernel lowPassSinc (int halfLength, double cutoff);
Kernel bandPassSinc (int halfLength, double lowFrequency, double highFrequency, double sampleRate);
Kernel halfBandSinc (int halfLength);

/** The symmetric kernel, of odd length, that the half describes. */
Kernel mirror (const Kernel& half);

void applyKaiserWindow (Kernel&, double beta);
void applyBlackmanNuttallWindow (Kernel&);
void applyBlackmanHarrisWindow (Kernel&);

/** A Kaiser-windowed sinc of odd length, which rejects about 100 dB. The cutoff is as for lowPassSinc. */
Kernel designLowPass (int length, double cutoff);

/** Ready-made resampling filters, by factor and length. */
enum class Preset
{
    times4With5,
    times2With257,
    times4With257,
    times4With129
};

/** Its coefficients add up to 1. */
Kernel getPresetKernel (Preset);

} // namespace vrnx::fir
