#include "hosted/HostedTest.h"
#include "hosted/Vst3ByHand.h"

#include <future>
#include <pluginterfaces/base/ipluginbase.h>
#include <thread>

#ifdef __linux__
    #include <cstdio>
    #include <iostream>
    #include <unistd.h>
#endif

namespace vrnx::test
{
namespace
{

// On Windows the message thread is the host's first, which runs the loop that a test of threads alone has not got.
#ifdef __linux__
/** The little of VST 2's interface that a host needs to make, use and close an instance by hand. */
namespace vst2
{
struct Effect;
using HostCallback = intptr_t (*) (Effect*, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);
using Dispatcher = intptr_t (*) (Effect*, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);

struct Effect
{
    int32_t magic;
    Dispatcher dispatcher;
};

enum Opcode : int32_t
{
    open = 0,
    close = 1,
    setSampleRate = 10,
    setBlockSize = 11,
    mainsChanged = 12,
    editOpen = 14,
    editClose = 15,
    editIdle = 19,
    getChunk = 23
};

constexpr int32_t hostAsksForVersion = 1;
constexpr intptr_t version = 2400;

intptr_t answerAsHost (Effect*, int32_t opcode, int32_t, intptr_t, void*, float)
{
    return opcode == hostAsksForVersion ? version : 0;
}

intptr_t call (Effect& effect, Opcode opcode, intptr_t value = 0, void* ptr = nullptr, float opt = 0.0f)
{
    return effect.dispatcher (&effect, opcode, 0, value, ptr, opt);
}
} // namespace vst2
#endif

/** Calls the library's entry points as a host does, past JUCE's hosting classes. */
class EntryPointThreads : public HostedTest
{
protected:
    template <typename Function>
    static Function* find (juce::DynamicLibrary& library, const char* name)
    {
        auto* function = reinterpret_cast<Function*> (library.getFunction (name));
        EXPECT_NE (function, nullptr) << name;
        return function;
    }

    /** Runs the job on that many threads at once, and waits for each. */
    static void runAtOnce (int numThreads, const std::function<void()>& job)
    {
        std::atomic<int> numWaiting { numThreads };
        std::vector<std::thread> threads;

        for (int i = 0; i < numThreads; ++i)
            threads.emplace_back (
                [&]
                {
                    for (--numWaiting; numWaiting > 0;)
                        std::this_thread::yield();

                    job();
                });

        for (auto& thread : threads)
            thread.join();
    }

    /** Runs the job on a worker while this thread, the message thread, waits for it and runs no loop, as a host's main
        thread may. A worker still at it after a bound that no machine needs fails, and then this thread runs the loop
        until the worker is done, so that the test ends.
    */
    static testing::AssertionResult finishesWhileThisThreadWaits (const std::function<void()>& job,
                                                                  const std::function<void()>& runLoopOnce)
    {
        constexpr auto bound = std::chrono::seconds (30);
        auto working = std::async (std::launch::async, job);

        if (working.wait_for (bound) == std::future_status::ready)
            return testing::AssertionSuccess();

        while (working.wait_for (std::chrono::milliseconds (1)) != std::future_status::ready)
            runLoopOnce();

        return testing::AssertionFailure() << "the worker waited for the message thread";
    }

    /** Runs the job a few times on each of a few workers at once, while this thread keeps running the loop. */
    static void runOnWorkersWhileThisThreadRunsTheLoop (const std::function<void()>& job,
                                                        const std::function<void()>& runLoopOnce)
    {
        constexpr int numWorkers = 4, numRounds = 3;
        auto working = std::async (std::launch::async,
                                   [&]
                                   {
                                       runAtOnce (numWorkers,
                                                  [&]
                                                  {
                                                      for (int round = 0; round < numRounds; ++round)
                                                          job();
                                                  });
                                   });

        while (working.wait_for (std::chrono::seconds (0)) != std::future_status::ready)
            runLoopOnce();
    }
};

#ifdef __linux__
TEST_F (EntryPointThreads, Vst2InstancesAreMadeUsedAndClosedOnManyThreadsAtOnce)
{
    juce::DynamicLibrary library (getBinary (Interface::vst2).getFullPathName());
    auto* entryPoint = find<vst2::Effect*(vst2::HostCallback)> (library, "VSTPluginMain");
    ASSERT_NE (entryPoint, nullptr);
    std::atomic<int> numMade { 0 };

    // A thread that waited for good would keep the test from ending.
    runAtOnce (16,
               [&]
               {
                   for (int round = 0; round < 2; ++round)
                   {
                       auto* effect = entryPoint (vst2::answerAsHost);

                       if (effect == nullptr)
                           continue;

                       void* chunk = nullptr;
                       vst2::call (*effect, vst2::open);
                       vst2::call (*effect, vst2::setSampleRate, 0, nullptr, (float) sampleRate);
                       vst2::call (*effect, vst2::setBlockSize, blockSize);
                       vst2::call (*effect, vst2::mainsChanged, 1);
                       EXPECT_GT (vst2::call (*effect, vst2::getChunk, 0, &chunk), 0);
                       vst2::call (*effect, vst2::mainsChanged, 0);
                       vst2::call (*effect, vst2::close);
                       ++numMade;
                   }
               });

    EXPECT_EQ (numMade, 32);
}

/** Whatever the library writes to the standard error meanwhile, where its debug build reports JUCE's assertions. */
class StandardError
{
public:
    StandardError() : kept (dup (STDERR_FILENO))
    {
        std::fflush (stderr);
        dup2 (fileno (written), STDERR_FILENO);
    }

    ~StandardError()
    {
        restore();
        std::fclose (written);
    }

    /** Ends the capture, and passes on what was written. */
    std::string take()
    {
        restore();
        std::string text;
        std::rewind (written);

        for (int c; (c = std::fgetc (written)) != EOF;)
            text += (char) c;

        std::cerr << text;
        return text;
    }

private:
    void restore()
    {
        if (kept < 0)
            return;

        std::fflush (stderr);
        dup2 (kept, STDERR_FILENO);
        close (std::exchange (kept, -1));
    }

    std::FILE* written = std::tmpfile();
    int kept;
};

/** A VST 2 instance whose editor is open in a window of the test's, which makes this thread the message thread. */
class Vst2EditorThreads : public EntryPointThreads
{
protected:
    using EntryPoint = vst2::Effect*(vst2::HostCallback);

    Vst2EditorThreads()
    {
        parent.setSize (800, 600);
        parent.addToDesktop (0);
        parent.setVisible (true);

        if (entryPoint == nullptr || (shown = entryPoint (vst2::answerAsHost)) == nullptr)
            throw std::runtime_error ("no instance");

        vst2::call (*shown, vst2::open);

        if (vst2::call (*shown, vst2::editOpen, 0, parent.getWindowHandle()) != 1)
            throw std::runtime_error ("no editor");

        vst2::call (*shown, vst2::editIdle);
    }

    ~Vst2EditorThreads() override
    {
        if (shown == nullptr)
            return;

        vst2::call (*shown, vst2::editClose);
        vst2::call (*shown, vst2::close);
    }

    juce::DynamicLibrary library { getBinary (Interface::vst2).getFullPathName() };
    EntryPoint* entryPoint = find<EntryPoint> (library, "VSTPluginMain");
    juce::Component parent;
    vst2::Effect* shown = nullptr;
};

TEST_F (EntryPointThreads, AVst2EditorOpensAndClosesOnTheHostsThreadWhileWorkersMakeAndCloseInstances)
{
    // With no editor open, a maker is the message thread while it makes. An editor opened meanwhile was made on a thread
    // that was not, next to the maker; JUCE's debug build reports it.
    juce::DynamicLibrary library (getBinary (Interface::vst2).getFullPathName());
    auto* entryPoint = find<vst2::Effect*(vst2::HostCallback)> (library, "VSTPluginMain");
    ASSERT_NE (entryPoint, nullptr);
    auto* shown = entryPoint (vst2::answerAsHost);
    ASSERT_NE (shown, nullptr);
    vst2::call (*shown, vst2::open);

    juce::Component parent;
    parent.setSize (800, 600);
    parent.addToDesktop (0);
    parent.setVisible (true);

    StandardError reports;
    std::atomic<bool> isDone { false };
    auto makers = std::async (std::launch::async,
                              [&]
                              {
                                  runAtOnce (4,
                                             [&]
                                             {
                                                 while (! isDone)
                                                     if (auto* made = entryPoint (vst2::answerAsHost))
                                                         vst2::call (*made, vst2::close);
                                             });
                              });

    for (int round = 0; round < 40; ++round)
    {
        EXPECT_EQ (vst2::call (*shown, vst2::editOpen, 0, parent.getWindowHandle()), 1);
        vst2::call (*shown, vst2::editIdle);
        vst2::call (*shown, vst2::editClose);
    }

    isDone = true;
    makers.wait();
    vst2::call (*shown, vst2::close);
    const auto written = reports.take();
    EXPECT_EQ (written.find ("JUCE Assertion failure"), std::string::npos) << written;
}

TEST_F (Vst2EditorThreads, AVst2InstanceClosedWithItsEditorOpenTakesTheEditorDownOnTheMessageThread)
{
    // The host closes the instance and never the editor. The editor's window went after the editor let go of the
    // host's loop, which had handed the message thread back to JUCE's own thread: that thread painted it as it went.
    StandardError reports;
    vst2::call (*std::exchange (shown, nullptr), vst2::close);
    const auto written = reports.take();
    EXPECT_EQ (written.find ("JUCE Assertion failure"), std::string::npos) << written;
}

TEST_F (Vst2EditorThreads, AVst2InstanceIsMadeOnAWorkerWhileTheThreadWithAnEditorOpenWaitsForIt)
{
    vst2::Effect* made = nullptr;
    EXPECT_TRUE (finishesWhileThisThreadWaits (
        [&]
        {
            if ((made = entryPoint (vst2::answerAsHost)) != nullptr)
                vst2::call (*made, vst2::open);
        },
        [&] { vst2::call (*shown, vst2::editIdle); }));

    if (made != nullptr)
        vst2::call (*made, vst2::close);
}

TEST_F (Vst2EditorThreads, TheThreadWithAnEditorOpenMakesAndClosesInstancesWhileAWorkerWaitsForItToCloseOne)
{
    auto* closedOnAWorker = entryPoint (vst2::answerAsHost);
    ASSERT_NE (closedOnAWorker, nullptr);
    std::atomic<bool> isClosing { false };
    auto worker = std::async (std::launch::async,
                              [&]
                              {
                                  isClosing = true;
                                  vst2::call (*closedOnAWorker, vst2::close);
                              });

    // Should this thread wait for the worker, which waits for it, the watchdog runs the loop in its place after a bound
    // that no machine needs, so that the test fails and ends.
    std::promise<void> madeAndClosed;
    std::atomic<bool> wasStuck { false };
    std::thread watchdog (
        [&, done = madeAndClosed.get_future()]
        {
            if (done.wait_for (std::chrono::seconds (30)) == std::future_status::ready)
                return;

            wasStuck = true;

            while (done.wait_for (std::chrono::milliseconds (1)) != std::future_status::ready)
                vst2::call (*shown, vst2::editIdle);
        });

    while (! isClosing)
        std::this_thread::yield();

    // Without the loop, as a host's main thread may be busy with something else meanwhile.
    constexpr int numRounds = 20;

    for (int round = 0; round < numRounds; ++round)
        if (auto* made = entryPoint (vst2::answerAsHost))
            vst2::call (*made, vst2::close);

    madeAndClosed.set_value();
    watchdog.join();
    EXPECT_FALSE (wasStuck) << "this thread waited for the worker, which waited for it";

    while (worker.wait_for (std::chrono::seconds (0)) != std::future_status::ready)
        vst2::call (*shown, vst2::editIdle);
}

TEST_F (Vst2EditorThreads, Vst2InstancesAreMadeAndClosedOnWorkersWhileTheThreadWithAnEditorOpenRunsItsLoop)
{
    // What the makers leave for the message thread meets whatever the editor has it do meanwhile.
    runOnWorkersWhileThisThreadRunsTheLoop (
        [&]
        {
            if (auto* made = entryPoint (vst2::answerAsHost))
                vst2::call (*made, vst2::close);
        },
        [&] { vst2::call (*shown, vst2::editIdle); });
}
#endif

TEST_F (EntryPointThreads, TheVst3FactoryMayGoForTheLastTimeWhileOtherThreadsAskForIt)
{
    juce::DynamicLibrary library (getBinary (Interface::vst3).getFullPathName());
    auto* getFactory = find<Steinberg::IPluginFactory*()> (library, "GetPluginFactory");
    ASSERT_NE (getFactory, nullptr);
    std::atomic<int> numWrong { 0 };

    // Scanners run side by side, and each lets go of the factory when it is done.
    runAtOnce (8,
               [&]
               {
                   for (int i = 0; i < 5000; ++i)
                   {
                       auto* factory = getFactory();

                       if (factory == nullptr || factory->countClasses() != 2)
                           ++numWrong;

                       if (factory != nullptr)
                           factory->release();
                   }
               });

    EXPECT_EQ (numWrong, 0);
}

#ifdef __linux__
TEST_F (EntryPointThreads, Vst3InstancesAreMadeAndClosedOnManyThreadsWithNothingHeldBefore)
{
    const auto binary = getBinary (Interface::vst3);
    std::atomic<int> numMade { 0 };

    // Each thread takes the factory up itself, so that the first of them makes it and starts JUCE while the others
    // ask too, and the last to close shuts JUCE down while others may still make theirs.
    for (int round = 0; round < 3; ++round)
        runAtOnce (8,
                   [&]
                   {
                       Vst3ByHand host (binary);
                       Vst3ByHand::Instance (host).close();
                       ++numMade;
                   });

    EXPECT_EQ (numMade, 24);
}

TEST_F (EntryPointThreads, TheLastVst3InstanceGoesWhileAnotherIsMade)
{
    // JUCE's own message thread stops as the last instance goes, and starts again with the next. One made meanwhile
    // kept JUCE from shutting down, and then had every message refused, so that it waited for good for one to be taken.
    // Should that happen, the next close waits for good, and so the test.
    Vst3ByHand host (getBinary (Interface::vst3));
    auto last = std::make_unique<Vst3ByHand::Instance> (host);

    for (int round = 0; round < 30; ++round)
    {
        std::unique_ptr<Vst3ByHand::Instance> next;
        std::atomic<int> numStarted { 0 };
        runAtOnce (2,
                   [&]
                   {
                       if (numStarted++ == 0)
                           last->close();
                       else
                           next = std::make_unique<Vst3ByHand::Instance> (host);
                   });
        last = std::move (next);
    }

    last->close();
}

/** A VST 3 instance whose view is attached to a window of the test's, which makes this thread the message thread. */
class Vst3ViewAttachedThreads : public EntryPointThreads
{
protected:
    Vst3ViewAttachedThreads()
    {
        if (view == nullptr || ! window.attach (*view))
            throw std::runtime_error ("no view to attach");

        window.dispatch();
    }

    ~Vst3ViewAttachedThreads() override
    {
        if (view == nullptr)
            return;

        view->removed();
        view->release();
    }

    Vst3ByHand host { getBinary (Interface::vst3) };
    Vst3ByHand::Window window;
    Vst3ByHand::Instance shown { host };
    Steinberg::IPlugView* view = shown.createView();
};

TEST_F (Vst3ViewAttachedThreads, AVst3InstanceIsMadeOnAWorkerWhileTheThreadWithAViewAttachedWaitsForIt)
{
    std::unique_ptr<Vst3ByHand::Instance> made;
    EXPECT_TRUE (finishesWhileThisThreadWaits ([&] { made = std::make_unique<Vst3ByHand::Instance> (host); },
                                               [&] { window.dispatch(); }));
}

TEST_F (Vst3ViewAttachedThreads, Vst3InstancesAreMadeAndClosedOnWorkersWhileTheThreadWithAViewAttachedRunsItsLoop)
{
    runOnWorkersWhileThisThreadRunsTheLoop ([&] { Vst3ByHand::Instance (host).close(); }, [&] { window.dispatch(); });
}
#endif

} // namespace
} // namespace vrnx::test
