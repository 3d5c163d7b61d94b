/*
 * Gives the fuzz targets scratch data folders, a way to empty the message queue, and clean-up at
 * exit in reverse order of registration.
 */
#include "FuzzedProcess.h"

#include "support/Scratch.h"

#include <juce_events/juce_events.h>

namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace vrnx::fuzz
{

namespace
{
std::vector<std::function<void()>>& getExitCalls()
{
    static std::vector<std::function<void()>> calls;
    return calls;
}

void makeExitCalls()
{
    auto& calls = getExitCalls();

    while (! calls.empty())
    {
        // Taken off the list before it runs, so that a call may itself add another.
        const auto call = std::move (calls.back());
        calls.pop_back();
        call();
    }
}
} // namespace

void useScratchDataFolders()
{
    auto* scratch = new test::Scratch();
    juce::File (VRNX_SHIPPED_DATA).getChildFile ("VRNX").copyDirectoryTo (test::Scratch::file ("common/VRNX"));
    atExit ([scratch] { delete scratch; });
}

void deliverMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

void atExit (std::function<void()> call)
{
    // Building the list before makeExitCalls is registered means that it is destroyed only after
    // that has run.
    getExitCalls().push_back (std::move (call));

    // At exit, the last of these runs first, and makes every call.
    std::atexit (makeExitCalls);
}

} // namespace vrnx::fuzz
