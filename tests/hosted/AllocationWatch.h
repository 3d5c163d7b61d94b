#pragma once

#include <functional>

namespace vrnx::test
{

/** Whether this program sees the allocations of the libraries that it loads. On Linux it stands in for the C library's
    allocator, or the sanitizer's reports each one to it; on Windows a library has an allocator of its own.
*/
bool canWatchAllocations();

/** How often the work allocates memory on the calling thread, here or in any library loaded. One count at a time. */
int countAllocationsAnywhere (const std::function<void()>& work);

} // namespace vrnx::test
