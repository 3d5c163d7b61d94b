/*
 * Finds a component's group, with a plain inactive one as the fallback, so callers need no null
 * check.
 */
#include "core/ParameterGroup.h"

#include "core/Supplier.h"

namespace vrnx
{

namespace
{
ParameterGroup defaultGroup;
}

ParameterGroup& ParameterGroup::findFor (const juce::Component* component)
{
    auto* group = findSupplier<ParameterGroup> (component);
    return group != nullptr ? *group : defaultGroup;
}

} // namespace vrnx
