/*
 * Counts the heap allocations that one chosen thread makes while a piece of work runs.
 * countAllocationsAnywhere resets the counter, marks the calling thread as watched, runs the work
 * and unmarks the thread. Meanwhile a sanitizer's hook or, on Linux without one, the replacements
 * for malloc and its relatives report to noteAllocation. The counter and the watched thread are
 * shared by the whole program.
 */
#include "hosted/AllocationWatch.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <thread>

#if defined(__has_feature)
    #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
        #define VRNX_SANITIZED 1
    #endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    #define VRNX_SANITIZED 1
#endif

namespace
{
// Not a thread_local, whose first use may allocate.
std::atomic<std::thread::id> watchedThread;
std::atomic<int> allocations { 0 };

[[maybe_unused]] void noteAllocation()
{
    const auto thread = watchedThread.load (std::memory_order_relaxed);

    // A default id means that no thread is watched, so calls outside a count are ignored.
    if (thread != std::thread::id() && thread == std::this_thread::get_id())
        ++allocations;
}
} // namespace

#if defined(VRNX_SANITIZED)

    #include <sanitizer/allocator_interface.h>

namespace
{
void onAllocation (const volatile void*, std::size_t)
{
    noteAllocation();
}
void onRelease (const volatile void*) {}

// The variable exists for its initialiser, which installs the hooks while the program starts.
[[maybe_unused]] const auto installed = __sanitizer_install_malloc_and_free_hooks (onAllocation, onRelease);
} // namespace

#elif defined(__linux__)

// A program's own definitions come before the C library's, for every library that it loads. These pass each call on
// to the C library's allocator, which frees what they return as it frees its own.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);

    void* malloc (std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, std::size_t size) noexcept
    {
        // Counted whether the block grows, shrinks or stays in place.
        noteAllocation();
        return __libc_realloc (block, size);
    }

    void* memalign (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    // Failure shows in the return value: 0 with the block stored, or ENOMEM with a null one.
    int posix_memalign (void** block, std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        *block = __libc_memalign (alignment, size);
        return *block != nullptr ? 0 : ENOMEM;
    }
}

#endif

namespace vrnx::test
{

bool canWatchAllocations()
{
#if defined(VRNX_SANITIZED) || defined(__linux__)
    return true;
#else
    return false;
#endif
}

int countAllocationsAnywhere (const std::function<void()>& work)
{
    allocations = 0;
    // Set after the counter is cleared and straight before the work, so that little besides the
    // work is counted.
    watchedThread = std::this_thread::get_id();
    work();
    watchedThread = std::thread::id();
    return allocations;
}

} // namespace vrnx::test
