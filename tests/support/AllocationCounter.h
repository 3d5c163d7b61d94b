#pragma once

#include <functional>

namespace vrnx::test
{

/** How often the work allocates memory on the calling thread, in our code or in JUCE's. One count at a time. */
int countAllocations (const std::function<void()>& work);

} // namespace vrnx::test
