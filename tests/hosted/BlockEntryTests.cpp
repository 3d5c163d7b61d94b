/*
 * Drives the plug-in's block processing through its VST 2 and VST 3 entry points with awkward
 * sizes, buffers, events and arguments. Each test opens an instance with openDirectly, changes it
 * through its entry, and then renders with scratchAcross or scratchInOneBlock. The peak that comes
 * back tells sound from silence, with 0.1 as the line between them. Where a bad call has no result
 * to check, the test lies in surviving it and still playing afterwards. Block sizes are changed
 * between switching off and switching on again.
 */
#include "hosted/AllocationWatch.h"
#include "hosted/HostedTest.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmidicontrollers.h>

#include <ctime>

namespace vrnx::test
{
namespace
{

// Tests of this suite run once for each interface, which GetParam() names; those of the two
// aliases below name theirs when they open the plug-in.
VRNX_TEST_BOTH_INTERFACES (BlockEntry);
using Vst2BlockEntry = HostedTest;
using Vst3BlockEntry = HostedTest;

constexpr juce::uint8 sysEx[] { 0xf0, 0x7d, 0x01, 0x02, 0x03, 0xf7 };
constexpr int sysExSize = (int) std::size (sysEx);

/** The processor time of this thread alone, which other work on the machine does not lengthen. */
double getThreadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    // 2 s and 500000000 ns make 2.5.
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}

TEST_P (BlockEntry, NoBlockAllocatesOnceSwitchedOnWithControllersAndSysEx)
{
    // Without this the count would stay at 0 whatever the plug-in did, and the test would pass
    // without having looked.
    if (! canWatchAllocations())
        GTEST_SKIP() << "This program cannot see the library's allocations here.";

    using Outputs = host::DirectEntry::Outputs;

    // A rate of 0 is one that the host does not know yet: the block size counts all the same.
    const struct
    {
        const char* name;
        double rate;
        // The announced size is what setUp is told, and the other is the length really rendered:
        // with 512 and 4096, a block is eight times as long as promised.
        int announced, size;
        Outputs outputs;
    } cases[] { { "as announced", sampleRate, 512, 512, Outputs::separate },
                { "before the rate is known", 0.0, 4096, 4096, Outputs::separate },
                { "longer than announced", sampleRate, 512, 4096, Outputs::separate },
                { "into outputs that share one buffer", sampleRate, 512, 512, Outputs::shared },
                { "longer than announced into a shared buffer", sampleRate, 512, 4096, Outputs::shared } };

    for (const auto& testCase : cases)
    {
        // Shared outputs are tried through VST 2 only, so VST 3 runs the first three cases.
        if (testCase.outputs != Outputs::separate && GetParam() == Interface::vst3)
            continue;

        const auto size = testCase.size;
        // Opened with an announced size of 64, below that of each case, so that the setUp that
        // follows has to change it.
        const auto direct = openDirectly (sampleRate, 64, size);
        auto& entry = *direct.entry;
        entry.setSwitchedOn (false);
        entry.setUp (testCase.rate, testCase.announced);
        entry.setSwitchedOn (true);
        entry.setOutputs (testCase.outputs);

        float peak = 0.0f;

        // The checks stay outside the watched work, so that nothing they allocate is counted.
        const auto numAllocations = countAllocationsAnywhere (
            [&]
            {
                // The second round covers blocks that come after the first ones since switching
                // on.
                for (int round = 0; round < 2; ++round)
                {
                    // Placed in the middle of a block, at 256 of 512 samples, rather than at its
                    // edge.
                    entry.addSysEx (size / 2, sysEx, sysExSize, sysExSize);
                    peak = std::max (peak, scratchAcross (entry, size));
                }
            });

        EXPECT_EQ (numAllocations, 0) << testCase.name;
        // A plug-in that rendered nothing would allocate nothing either, so sound is required too.
        EXPECT_GT (peak, 0.1f) << testCase.name;
    }
}

TEST_P (BlockEntry, AFloodOfEventsCostsInProportionToItsNumberAndAllocatesNothing)
{
    // The larger flood has 8 times the events of the smaller. The limit of 3 used below lies
    // between a steady cost per event and one that grows 8 times, with room for uneven timing.
    constexpr int size = 512, fewEvents = 1000, manyEvents = 8000;
    const auto direct = openDirectly (sampleRate, size, size);

    // Over enough blocks for this thread's clock, which may count in steps of milliseconds, to tell.
    const auto measurePerEvent = [&] (int numEvents)
    {
        constexpr double leastSeconds = 0.2;
        const auto start = getThreadSeconds();
        auto seconds = 0.0;
        int numBlocks = 0;

        // The body runs before the time is checked, so at least one block is counted and the
        // division below never has a zero divisor.
        do
        {
            scratchInOneBlock (*direct.entry, size, numEvents);
            ++numBlocks;
            seconds = getThreadSeconds() - start;
        } while (seconds < leastSeconds);

        // Seconds per event: 100 blocks of 1000 events in 0.2 s give 0.000002.
        return seconds / (numBlocks * numEvents);
    };

    // In proportion, an event costs the same in either block, or less in the larger; by the square, 8 times as much.
    EXPECT_LT (measurePerEvent (manyEvents), 3.0 * measurePerEvent (fewEvents));

    // Beyond what one block takes in, the rest is dropped.
    if (canWatchAllocations())
    {
        // Only this check needs the count, so the test as a whole is not skipped where allocations
        // cannot be seen.
        EXPECT_EQ (countAllocationsAnywhere ([&] { scratchInOneBlock (*direct.entry, size, 10000); }), 0);
    }

    EXPECT_GT (scratchAcross (*direct.entry, size), 0.1f);
}

TEST_P (BlockEntry, ABlockWhileSwitchedOffIsSilentAndEventsClaimingTooMuchAreIgnored)
{
    const auto direct = openDirectly (sampleRate, blockSize, blockSize);
    auto& entry = *direct.entry;

    entry.setSwitchedOn (false);
    // Compared with exactly 0, since switched off means silent and not merely quiet.
    EXPECT_EQ (scratchAcross (entry, blockSize), 0.0f);
    entry.setSwitchedOn (true);

    // Passes 6 bytes but claims 2147483647. Believing the claim would mean reading far beyond the
    // array, and the next block must sound as usual.
    entry.addSysEx (0, sysEx, sysExSize, 0x7fffffff);
    EXPECT_GT (scratchAcross (entry, blockSize), 0.1f);
}

TEST_F (Vst2BlockEntry, OutputsMayShareABufferOrHaveNoneInBlocksOfAnyLength)
{
    using Outputs = host::DirectEntry::Outputs;

    // A block beyond 8192 samples, when that is more than the announced size, is silent where outputs are shared.
    const struct
    {
        Outputs outputs;
        int announcedSize, size;
        // Traced by the rule above: 20000 samples exceed both 8192 and the announced 32, so that
        // shared block is silent, while 4096 exceeds the announced 1024 but not 8192 and is heard.
        bool isHeard;
    } cases[] { { Outputs::shared, 32, 100, true },    { Outputs::null, 32, 100, false },
                { Outputs::noArray, 32, 100, false },  { Outputs::shared, 1024, 4096, true },
                { Outputs::separate, 32, 3000, true }, { Outputs::shared, 32, 20000, false } };

    for (const auto& [outputs, announcedSize, size, isHeard] : cases)
    {
        SCOPED_TRACE (testing::Message() << (int) outputs << ", " << announcedSize << ", " << size);
        const auto direct = openDirectly (sampleRate, announcedSize, size, Interface::vst2);
        direct.entry->setOutputs (outputs);

        const auto peak = scratchAcross (*direct.entry, size);
        // The upper limit holds for the silent cases as well, so that stray values in a buffer
        // fail the test.
        EXPECT_LT (peak, 1.5f);
        EXPECT_EQ (peak > 0.1f, isHeard) << peak;
    }
}

TEST_F (Vst2BlockEntry, ArgumentsOutOfRangeAreRefused)
{
    // VST 2's own numbers.
    constexpr int setBlockSize = 11, getRectangle = 13, closeEditor = 15, getChunk = 23, setChunk = 24,
                  processEvents = 25;

    const auto direct = openDirectly (sampleRate, blockSize, blockSize, Interface::vst2);
    auto& entry = *direct.entry;

    // With no place to put the state's address, the answer has to be a size of 0.
    EXPECT_EQ (entry.dispatch (getChunk, 0, 0, nullptr, 0.0f), 0);
    entry.dispatch (getRectangle, 0, 0, nullptr, 0.0f);
    entry.dispatch (closeEditor, 0, 0, nullptr, 0.0f);
    entry.dispatch (processEvents, 0, 0, nullptr, 0.0f);

    // The length inside a state's header, which claims more than the chunk holds.
    auto state = direct.plugin->getState();
    // Overwrites bytes 4 to 7. The size passed to setChunk stays true, so that only the inner
    // length is wrong.
    static_cast<juce::uint32*> (state.getData())[1] = 0x7fffffff;
    entry.dispatch (setChunk, 0, (juce::pointer_sized_int) state.getSize(), state.getData(), 0.0f);

    entry.setSwitchedOn (false);

    // None of these may replace the block size given on opening, with which the last line still
    // has to play.
    for (const auto size : { -1, 0, 1 << 30 })
        entry.dispatch (setBlockSize, 0, size, nullptr, 0.0f);

    entry.setSwitchedOn (true);
    entry.render (-1);
    EXPECT_GT (scratchAcross (entry, blockSize), 0.1f);
}

TEST_F (Vst3BlockEntry, ArgumentsOutOfRangeAreRefused)
{
    using namespace Steinberg;

    const auto direct = openDirectly (sampleRate, blockSize, blockSize, Interface::vst3);
    auto& entry = *direct.entry;

    entry.setSwitchedOn (false);

    for (const auto size : { -1, 0, 1 << 30, std::numeric_limits<int>::max() })
        EXPECT_FALSE (entry.setUp (sampleRate, size)) << size;

    // A valid set-up has to succeed straight after the refused ones.
    EXPECT_TRUE (entry.setUp (sampleRate, blockSize));
    entry.setSwitchedOn (true);

    Vst::ProcessData negative {};
    negative.numSamples = -1;
    EXPECT_NE (entry.getVst3Processor()->process (negative), kResultTrue);

    // One bus is claimed each way, but the pointers to the buses are null. The result is left
    // open; the call only has to return.
    Vst::ProcessData withoutArrays {};
    withoutArrays.numSamples = blockSize;
    withoutArrays.numInputs = withoutArrays.numOutputs = 1;
    entry.getVst3Processor()->process (withoutArrays);

    using GetFactory = IPluginFactory* (*) ();
    // Has to outlive the interfaces fetched below, whose code it holds; they are released before
    // it goes out of scope.
    juce::DynamicLibrary library (getBinary (Interface::vst3).getFullPathName());
    auto* factory = reinterpret_cast<GetFactory> (library.getFunction ("GetPluginFactory"))();
    ASSERT_NE (factory, nullptr);

    IPluginFactory3* factory3 = nullptr;
    factory->queryInterface (IPluginFactory3::iid, (void**) &factory3);
    ASSERT_NE (factory3, nullptr);

    // Valid indices end at countClasses() - 1, so the count itself is the first one past the end.
    for (const auto index : { -1, factory->countClasses(), 1 << 30 })
    {
        PClassInfo info;
        PClassInfo2 info2;
        PClassInfoW infoW;
        EXPECT_NE (factory->getClassInfo (index, &info), kResultOk) << index;
        EXPECT_NE (factory3->getClassInfo2 (index, &info2), kResultOk) << index;
        EXPECT_NE (factory3->getClassInfoUnicode (index, &infoW), kResultOk) << index;
    }

    TUID controllerClass;
    // The component names the class of its controller, from which the factory then makes a
    // controller of the test's own.
    ASSERT_EQ (entry.getVst3Component()->getControllerClassId (controllerClass), kResultOk);
    Vst::IEditController* controller = nullptr;
    factory->createInstance (controllerClass, Vst::IEditController::iid, (void**) &controller);
    ASSERT_NE (controller, nullptr);

    Vst::IMidiMapping* mapping = nullptr;
    controller->queryInterface (Vst::IMidiMapping::iid, (void**) &mapping);
    ASSERT_NE (mapping, nullptr);

    // Each row differs in one value from bus 0, channel 0, controller 1, which is accepted below.
    // Channels run from 0 to 15, so 16 is the first beyond them.
    const struct
    {
        int32 bus;
        int16 channel;
        Vst::CtrlNumber controller;
    } outOfRange[] { { 0, 16, 1 }, { 0, 32767, 1 }, { 0, -1, 1 }, { 0, 0, 32767 },
                     { 0, 0, -1 }, { 1, 0, 1 },     { -1, 0, 1 } };

    for (const auto [bus, channel, number] : outOfRange)
    {
        Vst::ParamID id = 0;
        EXPECT_NE (mapping->getMidiControllerAssignment (bus, channel, number, id), kResultTrue)
            << bus << ", " << channel << ", " << number;
    }

    // A null place for the result has to be refused before anything is written to it.
    EXPECT_EQ (factory->createInstance (controllerClass, Vst::IEditController::iid, nullptr), kInvalidArgument);

    Vst::ParamID id = 0;
    // Shows that the refusals above came from the bad values, and not from a mapping that refuses
    // everything.
    EXPECT_EQ (mapping->getMidiControllerAssignment (0, 0, 1, id), kResultTrue);

    // Gives back the one reference that each of the calls above handed out, the factory's own
    // last.
    for (FUnknown* object : { (FUnknown*) mapping, (FUnknown*) controller, (FUnknown*) factory3, (FUnknown*) factory })
        object->release();

    EXPECT_GT (scratchAcross (entry, blockSize), 0.1f);
}

} // namespace
} // namespace vrnx::test
