#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx::test
{

/** While it exists, JUCE in this process knows of no screen, as where it has found no display. Message thread only. */
class NoScreens
{
public:
    NoScreens() { getScreens().swapWith (hidden); }
    ~NoScreens() { getScreens().swapWith (hidden); }

private:
    static juce::Array<juce::Displays::Display>& getScreens()
    {
        return const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays()).displays;
    }

    juce::Array<juce::Displays::Display> hidden;

    JUCE_DECLARE_NON_COPYABLE (NoScreens)
};

} // namespace vrnx::test
