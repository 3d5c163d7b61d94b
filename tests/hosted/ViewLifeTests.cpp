#include "hosted/HostedTest.h"
#include "hosted/Vst3ByHand.h"

#include <future>
#include <thread>

#ifdef __linux__

namespace vrnx::test
{
namespace
{

using namespace Steinberg;

/** A view that the host keeps after its instance, or between its removal and its release. */
class Vst3ViewThreads : public HostedTest
{
protected:
    Vst3ViewThreads()
    {
        if (view == nullptr || ! window.attach (*view))
            throw std::runtime_error ("no view to attach");
    }

    ~Vst3ViewThreads() override
    {
        if (view != nullptr)
            view->release();
    }

    Vst3ByHand host { getBinary (Interface::vst3) };
    Vst3ByHand::Window window;
    Vst3ByHand::Instance instance { host };
    IPlugView* view = instance.createView();
};

TEST_F (Vst3ViewThreads, AViewMayOutliveItsInstance)
{
    window.dispatch();
    instance.close();

    ViewRect size { 0, 0, 640, 480 };
    EXPECT_EQ (view->onSize (&size), kResultTrue);
    EXPECT_EQ (view->removed(), kResultOk);
    EXPECT_EQ (std::exchange (view, nullptr)->release(), 0u);
}

TEST_F (Vst3ViewThreads, AnInstanceIsMadeOnAWorkerAfterTheViewWasRemovedAndBeforeItIsReleased)
{
    window.dispatch();
    view->removed();

    // This thread, which the view made the message thread, runs no loop meanwhile.
    std::thread ([this] { Vst3ByHand::Instance (host).close(); }).join();
}

TEST_F (Vst3ViewThreads, ASizeFromAWorkerThatTheMessageThreadWaitsForIsRefusedAndTheWaitEnds)
{
    window.dispatch();
    ViewRect size { 0, 0, 640, 480 };
    auto resizing = std::async (std::launch::async, [&] { return view->onSize (&size); });

    // This thread, which the view made the message thread, waits for the worker and runs no loop meanwhile. Should the
    // wait never end, the loop runs afterwards, so that the worker can finish.
    const auto hasEnded = resizing.wait_for (std::chrono::minutes (1)) == std::future_status::ready;

    while (resizing.wait_for (std::chrono::milliseconds (0)) != std::future_status::ready)
        window.dispatch();

    EXPECT_TRUE (hasEnded);
    EXPECT_EQ (resizing.get(), kResultFalse);

    EXPECT_EQ (view->onSize (&size), kResultTrue);
    EXPECT_EQ (view->removed(), kResultOk);
}

} // namespace
} // namespace vrnx::test

#endif
