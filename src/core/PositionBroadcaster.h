#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vrnx
{

/** A stored rectangle that announces being read back. */
class PositionBroadcaster : public juce::Rectangle<int>,
                            public juce::ChangeBroadcaster
{
public:
    /** Reads x, y, width and height, separated by commas, semicolons or white space. Missing numbers are 0. */
    void setFromString (juce::StringRef text)
    {
        juce::Rectangle<int>::operator= (fromString (text));
        sendChangeMessage();
    }

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (PositionBroadcaster)
};

} // namespace vrnx
