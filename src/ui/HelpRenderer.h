#pragma once

#include "core/HelpCompSource.h"

namespace vrnx
{

/** Mixed into a component that shows help for the components inside it, at once or after a delay.

    One request waits at a time: a new one replaces it. Message thread only.
*/
class HelpRenderer : private juce::Timer
{
public:
    /** These go to the nearest renderer above `where`, and do nothing if there is none. */
    static void showHelpFor (HelpCompSource*, const juce::Component* where, bool delayed);
    static void showComponentHelpFor (juce::Component*, const juce::Component* where, bool delayed);
    static void clearHelpFor (const juce::Component* where);

    /** Null cancels the request that is waiting. */
    void scheduleSourceHelp (HelpCompSource*);
    void scheduleComponentHelp (juce::Component*);

    virtual void showSourceHelp (HelpCompSource*) {}
    virtual void showComponentHelp (juce::Component*) {}
    virtual void clearHelp() {}
    virtual int getHelpDelayMs() { return defaultDelayMs; }

private:
    static constexpr int defaultDelayMs = 500;

    void schedule (HelpCompSource*, juce::Component*);
    void timerCallback() override;

    juce::WeakReference<HelpCompSource> pendingSource;
    juce::WeakReference<juce::Component> pendingComponent;
};

} // namespace vrnx
