#pragma once

#include "host/DirectEntry.h"
#include "host/HostedPlugin.h"

#include <gtest/gtest.h>

namespace vrnx::test
{

enum class Interface
{
    vst2,
    vst3
};

inline void PrintTo (Interface through, std::ostream* stream)
{
    *stream << (through == Interface::vst2 ? "Vst2" : "Vst3");
}

/** The base of a suite whose tests run once through each interface of the built library, with its data installed.

    VRNX_TEST_BOTH_INTERFACES (Suite) declares such a suite.
*/
class HostedTest : public testing::TestWithParam<Interface>
{
protected:
    static constexpr double sampleRate = 44100.0;
    static constexpr int blockSize = 32;

    /** The instrument's window, which it holds in a new instance. */
    static constexpr double windowSeconds = 0.14;

    HostedTest();

    /** What a host is pointed at, and the binary that it then loads. They differ where that is a bundle. */
    static juce::File getLibrary (Interface = GetParam());
    static juce::File getBinary (Interface = GetParam());

    /** A new instance, not yet prepared. Throws if the library does not load. */
    static std::unique_ptr<host::HostedPlugin> load (Interface = GetParam());

    /** A prepared instance that holds the sample, with the marker in its middle. */
    static std::unique_ptr<host::HostedPlugin> loadWithSample (const juce::File&, Interface = GetParam());

    /** A second of 1000 Hz on the left and 1600 Hz on the right, in the test's folder. */
    static juce::File writeTones (const juce::String& fileName = "tones.wav");

    /** What the instrument plays for one pass over the default window at half speed, which is an octave down. */
    static juce::AudioBuffer<float> sweep (host::HostedPlugin&);

    /** Infinite if any sample is not finite. */
    static float getPeak (const juce::AudioBuffer<float>&);

    /** Whether a sweep has the tones in it. A playhead that first has to jump to the start makes the filters overshoot. */
    static testing::AssertionResult playsTones (host::HostedPlugin&);

    /** The instance's state, with another sample in it. */
    static juce::MemoryBlock withSample (host::HostedPlugin&, const juce::File&, double markerPosition = 0.5);

    /** An instance that holds the sample, with its own entry for blocks of up to entrySize samples, switched on again
        through that entry for this rate and announced block size.
    */
    struct Direct
    {
        std::unique_ptr<host::HostedPlugin> plugin;
        std::unique_ptr<host::DirectEntry> entry;
    };

    static Direct openDirectly (double rate, int announcedSize, int entrySize, Interface = GetParam());

    /** Moves the hand across the window and back in blocks of this size, with one step at the start of each; or in one
        block, if it is longer than that. The peak of what it played.
    */
    static float scratchAcross (host::DirectEntry&, int blockSize);

    /** One block in which the hand crosses the window in so many steps. The peak of what it played. */
    static float scratchInOneBlock (host::DirectEntry&, int numSamples, int numSteps);

    /** Lets an open editor take up a change and paint it. No outcome may depend on whether it got that far. */
    static void letEditorRun();

    /** The same bytes for the same seed. */
    static juce::MemoryBlock createNoise (size_t numBytes, int seed);
};

} // namespace vrnx::test

#define VRNX_TEST_BOTH_INTERFACES(Suite)                                                                               \
    using Suite = HostedTest;                                                                                          \
    INSTANTIATE_TEST_SUITE_P (Hosted, Suite, testing::Values (Interface::vst2, Interface::vst3),                       \
                              testing::PrintToStringParamName())
