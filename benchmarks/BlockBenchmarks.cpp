/*
 * Times the instrument's block callback against a plain loop that does the same kind of smoothing,
 * interpolation and filtering. Both sides get the same run of controller values and write to one
 * shared buffer. oneSecondOf wraps either side as a Trial, and compare runs the two in turns.
 */
#include "Comparison.h"
#include "support/AudioFiles.h"
#include "support/QuenzaInstance.h"
#include "support/Scratch.h"

namespace vrnx::test
{
namespace
{

constexpr double sampleRate = 44100.0;
constexpr int windowLength = 6174;

// A second of audio, in whole blocks of either size.
constexpr int samplesPerTrial = 86 * 512;

/** The instrument's arithmetic with nothing around it: the cascade, the interpolation and two biquads. */
class BareLoop
{
public:
    BareLoop()
    {
        const auto signal = sine (220.0);

        for (int i = 0; i < windowLength; ++i)
            window[0][i] = window[1][i] = signal (0, i);
    }

    void render (int controllerValue, float* const* output, int numSamples)
    {
        // At 127 this is just over 6174; at 0 it stays above zero, which keeps the stages out of
        // denormals.
        const auto target = controllerValue / 127.0 * windowLength + 1.0e-6;

        for (int i = 0; i < numSamples; ++i)
        {
            auto position = target;

            // The two weights add up to 1, so the last stage settles on the target without
            // overshoot.
            for (auto& stage : stages)
                position = stage = 0.9966 * stage + 0.0034 * position;

            const auto whole = (int) position;

            for (int channel = 0; channel < 2; ++channel)
            {
                const auto sample = interpolate (window[channel], whole, position - whole);
                output[channel][i] = (float) lowPass[channel].process (highPass[channel].process (sample));
            }
        }
    }

private:
    struct Biquad
    {
        explicit Biquad (const juce::IIRCoefficients& design) { std::copy_n (design.coefficients, 5, c); }

        double process (double x)
        {
            const auto y = c[0] * x + c[1] * x1 + c[2] * x2 - c[3] * y1 - c[4] * y2;
            x2 = std::exchange (x1, x);
            y2 = std::exchange (y1, y);
            return y;
        }

        double c[5], x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    // A cubic between the second and third of four neighbours: t = 0 gives y1, t = 1 gives y2.
    static double interpolate (const float* ring, int first, double t)
    {
        // One subtraction is enough: first is at most 6174, so first + 3 is at most 6177 and reads
        // index 3.
        const auto at = [&] (int index) -> double { return ring[index < windowLength ? index : index - windowLength]; };
        const auto y0 = at (first), y1 = at (first + 1), y2 = at (first + 2), y3 = at (first + 3);
        const auto c = 0.5 * (y2 - y0), w = y1 - y2, v = w + c, k = v + w + 0.5 * (y3 - y1);

        return ((k * t - (k + v)) * t + c) * t + y1;
    }

    float window[2][windowLength];
    double stages[8] = {};
    // The 2 is a count, as it cannot convert to a Biquad: one filter for each channel.
    std::vector<Biquad> highPass { 2, Biquad (juce::IIRCoefficients::makeHighPass (sampleRate, 40.0, 1.0)) };
    std::vector<Biquad> lowPass { 2, Biquad (juce::IIRCoefficients::makeLowPass (sampleRate, 20000.0, 1.0)) };
};

/** Renders a second of audio, with a new controller value for every block. */
template <typename RenderBlock>
Trial oneSecondOf (int blockSize, RenderBlock renderBlock)
{
    return [=]
    {
        return secondsFor (
            [&]
            {
                // Blocks of 512 step through 0, 16 and so on up to 112, blocks of 32 through 0 to
                // 127.
                for (int start = 0; start < samplesPerTrial; start += blockSize)
                    renderBlock (start / 32 % 128);
            });
    };
}

void aSecondOfBlocksAgainstABareLoop (benchmark::State& state, int blockSize, double mark)
{
    QuenzaInstance instance;
    instance.prepare (sampleRate, blockSize);
    instance.load (writeAudioFile (Scratch::file ("short.wav"), { 44100, 2 }, sine (220.0)));

    BareLoop bare;
    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midi;

    const auto processBlock = [&] (int value)
    {
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, value), blockSize / 2);
        instance.frame->processBlock (audio, midi);
    };

    const auto renderBare = [&] (int value)
    {
        bare.render (value, audio.getArrayOfWritePointers(), blockSize);
        // Counts the samples as read, so that the optimiser cannot drop the loop.
        benchmark::ClobberMemory();
    };

    compare (state, mark, oneSecondOf (blockSize, processBlock), oneSecondOf (blockSize, renderBare));
}

// A trial makes 86 calls at 512 but 1,376 at 32, where the fixed cost of a call weighs more.
BENCHMARK_CAPTURE (aSecondOfBlocksAgainstABareLoop, 512, 512, 1.25)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (aSecondOfBlocksAgainstABareLoop, 32, 32, 2.0)->UseManualTime()->Unit (benchmark::kMillisecond);

} // namespace
} // namespace vrnx::test
