#pragma once

#include <juce_events/juce_events.h>

namespace vrnx::test
{

/** What keeps JUCE running during a test, as a plug-in's wrapper does. Resetting it is the last instance going. */
inline std::optional<juce::ScopedJuceInitialiser_GUI>& getTestsHoldOnJuce()
{
    static std::optional<juce::ScopedJuceInitialiser_GUI> hold;
    return hold;
}

} // namespace vrnx::test
