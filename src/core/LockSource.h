#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** Supplies the lock that guards an object's data. Components take it around every edit. */
class LockSource
{
public:
    virtual ~LockSource() = default;

    virtual juce::CriticalSection& getLock() = 0;

    /** The lock of the nearest LockSource above the component, or else one that the whole program shares. */
    static juce::CriticalSection& findLockFor (const juce::Component*);
};

} // namespace vrnx
