#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx::test
{

/** The first component of the class inside the parent, at any depth, that the condition accepts; or null. */
template <typename Wanted>
Wanted* findInside (juce::Component& parent, const std::function<bool (Wanted&)>& condition = nullptr)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* candidate = dynamic_cast<Wanted*> (child))
            if (condition == nullptr || condition (*candidate))
                return candidate;

        if (auto* deeper = findInside<Wanted> (*child, condition))
            return deeper;
    }

    return nullptr;
}

/** The button inside the parent whose text begins so. An icon button's text is the name of its icon. */
juce::Button& findButton (juce::Component& parent, const juce::String& textStart);

/** Clicks that button, and delivers the messages that follow. */
void press (juce::Component& parent, const juce::String& textStart);

} // namespace vrnx::test
