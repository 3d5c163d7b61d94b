#include "support/AllocationCounter.h"

#include <new>

namespace
{
thread_local int allocations = 0;
}

// The linker sends each call of a wrapped function to its __wrap_ form; see tests/CMakeLists.txt.
#define VRNX_COUNT_CALLS(function, parameters, arguments)                                                              \
    extern "C" void* __real_##function parameters;                                                                     \
    extern "C" void* __wrap_##function parameters                                                                      \
    {                                                                                                                  \
        ++allocations;                                                                                                 \
        return __real_##function arguments;                                                                            \
    }

VRNX_COUNT_CALLS (malloc, (std::size_t size), (size))
VRNX_COUNT_CALLS (calloc, (std::size_t count, std::size_t size), (count, size))
VRNX_COUNT_CALLS (realloc, (void* block, std::size_t size), (block, size))
VRNX_COUNT_CALLS (_Znwm, (std::size_t size), (size))
VRNX_COUNT_CALLS (_Znam, (std::size_t size), (size))
VRNX_COUNT_CALLS (_ZnwmSt11align_val_t, (std::size_t size, std::align_val_t alignment), (size, alignment))

namespace vrnx::test
{

int countAllocations (const std::function<void()>& work)
{
    const auto before = allocations;
    work();
    return allocations - before;
}

} // namespace vrnx::test
