/*
 * Finds the lock for a component, returning a reference even without a supplier, so callers need
 * no null check.
 */
#include "core/LockSource.h"

#include "core/Supplier.h"

namespace vrnx
{

namespace
{
juce::CriticalSection defaultLock;
}

juce::CriticalSection& LockSource::findLockFor (const juce::Component* component)
{
    auto* source = findSupplier<LockSource> (component);
    return source != nullptr ? source->getLock() : defaultLock;
}

} // namespace vrnx
