#include "support/AllocationCounter.h"

#include <atomic>
#include <new>
#include <thread>

namespace
{
// Not a thread_local, whose first use allocates under MinGW.
std::atomic<std::thread::id> countedThread;
int allocations = 0;

void noteAllocation()
{
    const auto thread = countedThread.load (std::memory_order_relaxed);

    if (thread != std::thread::id() && thread == std::this_thread::get_id())
        ++allocations;
}
} // namespace

// The linker sends each call of a wrapped function to its __wrap_ form; see tests/CMakeLists.txt.
#define VRNX_COUNT_CALLS(function, parameters, arguments)                                                              \
    extern "C" void* __real_##function parameters;                                                                     \
    extern "C" void* __wrap_##function parameters                                                                      \
    {                                                                                                                  \
        noteAllocation();                                                                                              \
        return __real_##function arguments;                                                                            \
    }

VRNX_COUNT_CALLS (malloc, (std::size_t size), (size))
VRNX_COUNT_CALLS (calloc, (std::size_t count, std::size_t size), (count, size))
VRNX_COUNT_CALLS (realloc, (void* block, std::size_t size), (block, size))

#ifndef _WIN32
VRNX_COUNT_CALLS (_Znwm, (std::size_t size), (size))
VRNX_COUNT_CALLS (_Znam, (std::size_t size), (size))
VRNX_COUNT_CALLS (_ZnwmSt11align_val_t, (std::size_t size, std::align_val_t alignment), (size, alignment))
#endif

namespace vrnx::test
{

int countAllocations (const std::function<void()>& work)
{
    allocations = 0;
    countedThread = std::this_thread::get_id();
    work();
    countedThread = std::thread::id();
    return allocations;
}

} // namespace vrnx::test
