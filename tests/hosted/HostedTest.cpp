/*
 * Sets up the installed data, loads the built library through either plug-in interface, and plays
 * short passes on it that are judged by their peak. An instance gets its sample by having its own
 * state read, edited and set again, and is prepared after that. Tests then either render a whole
 * gesture through the hosted plug-in, or send controller steps block by block to a direct entry
 * opened on it.
 */
#include "hosted/HostedTest.h"

#include "host/Gestures.h"
#include "host/StateDocument.h"
#include "support/AudioFiles.h"
#include "support/Scratch.h"

namespace vrnx::test
{

namespace
{
juce::File getDistFile (const juce::String& name)
{
    // Under Wine the build's own paths count from the root of the current drive.
    return juce::File::getCurrentWorkingDirectory().getChildFile (VRNX_DIST).getChildFile (name);
}
} // namespace

// GoogleTest builds a new fixture for each test, so the data is copied afresh every time. A failed
// copy fails the test but does not stop it.
HostedTest::HostedTest()
{
    EXPECT_TRUE (getDistFile ("VRNX").copyDirectoryTo (Scratch::file ("common/VRNX")));
}

juce::File HostedTest::getLibrary (Interface through)
{
    return getDistFile (through == Interface::vst2 ? VRNX_LIBRARY : "Quenza.vst3");
}

juce::File HostedTest::getBinary (Interface through)
{
    const auto library = getLibrary (through);
    // JUCE's array gives a default File for an index out of range, so a bundle without the binary
    // yields an empty path.
    return library.isDirectory() ? library.findChildFiles (juce::File::findFiles, true, VRNX_LIBRARY)[0] : library;
}

std::unique_ptr<host::HostedPlugin> HostedTest::load (Interface through)
{
    juce::String error;
    auto plugin = host::HostedPlugin::load (getLibrary (through), error);

    if (plugin == nullptr)
        throw std::runtime_error (
            ("Cannot load " + getLibrary (through).getFullPathName() + ": " + error).toStdString());

    return plugin;
}

std::unique_ptr<host::HostedPlugin> HostedTest::loadWithSample (const juce::File& sample, Interface through)
{
    auto plugin = load (through);
    plugin->setState (withSample (*plugin, sample));
    plugin->prepare (sampleRate, blockSize);
    return plugin;
}

juce::File HostedTest::writeTones (const juce::String& fileName)
{
    const std::array tones { sine (1000.0), sine (1600.0) };

    return writeAudioFile (Scratch::file (fileName), { (int) sampleRate },
                           [&] (int channel, int position) { return tones[(size_t) channel](channel, position); });
}

juce::AudioBuffer<float> HostedTest::sweep (host::HostedPlugin& plugin)
{
    // 2 * 0.14 * 44100 is 12348 samples, which is not a whole number of 32-sample blocks.
    const auto numSamples = juce::roundToInt (2.0 * windowSeconds * sampleRate);

    return plugin.render (host::createGesture ({ 0.0, 1.0 }, numSamples, blockSize), numSamples);
}

float HostedTest::getPeak (const juce::AudioBuffer<float>& audio)
{
    // A NaN can get lost in the comparisons that find a magnitude, so each sample is checked
    // first. The infinity returned then fails the upper bound in playsTones.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! std::isfinite (audio.getSample (channel, i)))
                return std::numeric_limits<float>::infinity();

    return audio.getMagnitude (0, audio.getNumSamples());
}

testing::AssertionResult HostedTest::playsTones (host::HostedPlugin& plugin)
{
    const auto peak = getPeak (sweep (plugin));
    return testing::AssertionResult (peak > 0.4f && peak < 1.0f) << "the peak is " << peak;
}

juce::MemoryBlock HostedTest::withSample (host::HostedPlugin& plugin, const juce::File& sample, double markerPosition)
{
    host::StateDocument state (plugin.getState());
    state.setSample (sample, markerPosition);
    return state.toBlock();
}

HostedTest::Direct HostedTest::openDirectly (double rate, int announcedSize, int entrySize, Interface through)
{
    Direct direct;
    direct.plugin = loadWithSample (writeTones(), through);
    direct.entry = host::DirectEntry::create (*direct.plugin, entrySize);
    // The instance arrives already prepared at the class's rate and block size, so it is switched
    // off while new ones are set.
    direct.entry->setSwitchedOn (false);
    direct.entry->setUp (rate, announcedSize);
    direct.entry->setSwitchedOn (true);
    return direct;
}

namespace
{
constexpr int scratchController = 1, highestValue = 127;
} // namespace

float HostedTest::scratchAcross (host::DirectEntry& entry, int blockSize)
{
    // As sweep does, there and back.
    const auto numSamples = std::max (juce::roundToInt (4.0 * windowSeconds * sampleRate), blockSize);
    // The length comes from the class's rate, not the entry's: 24696 samples, or 771 blocks of 32,
    // with the remaining 24 dropped.
    const auto numBlocks = numSamples / blockSize;
    auto peak = 0.0f;

    for (int block = 0; block < numBlocks; ++block)
    {
        // With 4 blocks this runs 0, 2, 4, 2, which gives controller values 0, 63, 127, 63.
        const auto there = 2 * std::min (block, numBlocks - block);
        entry.addController (0, scratchController, there * highestValue / std::max (numBlocks, 1));
        entry.render (blockSize);
        peak = std::max (peak, entry.getPeak (blockSize));
    }

    return peak;
}

float HostedTest::scratchInOneBlock (host::DirectEntry& entry, int numSamples, int numSteps)
{
    // Needs at least two steps, as the value is divided by one less. Four steps in 512 samples
    // fall at 0, 128, 256 and 384, with values 0, 42, 84 and 127.
    for (int step = 0; step < numSteps; ++step)
        entry.addController (step * numSamples / numSteps, scratchController, step * highestValue / (numSteps - 1));

    entry.render (numSamples);
    return entry.getPeak (numSamples);
}

void HostedTest::letEditorRun()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
}

juce::MemoryBlock HostedTest::createNoise (size_t numBytes, int seed)
{
    juce::MemoryBlock noise (numBytes);
    juce::Random (seed).fillBitsRandomly (noise.getData(), numBytes);
    return noise;
}

} // namespace vrnx::test
