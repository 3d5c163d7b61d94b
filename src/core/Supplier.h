#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** The nearest ancestor of a component that implements an interface; null if none does, or without a component.

    This is how a component finds its lock, its undo history and its help display. It never finds itself.
*/
template <typename Interface>
Interface* findSupplier (const juce::Component* component)
{
    return component != nullptr ? component->findParentComponentOfClass<Interface>() : nullptr;
}

} // namespace vrnx
