/*
 * Passes requests for help to the renderer that findSupplier gives for a component, to be shown at
 * once or after a delay. Both kinds of delayed request meet in schedule, which stores them weakly
 * and starts the timer. The timer callback then turns the stored request into the matching show
 * call.
 */
#include "ui/HelpRenderer.h"

#include "core/Supplier.h"

namespace vrnx
{

void HelpRenderer::showHelpFor (HelpCompSource* source, const juce::Component* where, bool delayed)
{
    if (auto* renderer = findSupplier<HelpRenderer> (where))
    {
        if (delayed)
            renderer->scheduleSourceHelp (source);
        else
            renderer->showSourceHelp (source);
    }
}

void HelpRenderer::showComponentHelpFor (juce::Component* component, const juce::Component* where, bool delayed)
{
    if (auto* renderer = findSupplier<HelpRenderer> (where))
    {
        if (delayed)
            renderer->scheduleComponentHelp (component);
        else
            renderer->showComponentHelp (component);
    }
}

void HelpRenderer::clearHelpFor (const juce::Component* where)
{
    if (auto* renderer = findSupplier<HelpRenderer> (where))
        renderer->clearHelp();
}

void HelpRenderer::scheduleSourceHelp (HelpCompSource* source)
{
    schedule (source, nullptr);
}

void HelpRenderer::scheduleComponentHelp (juce::Component* component)
{
    schedule (nullptr, component);
}

void HelpRenderer::schedule (HelpCompSource* source, juce::Component* component)
{
    pendingSource = source;
    pendingComponent = component;

    // Starting a running timer again restarts its count, so a new request waits the full delay.
    if (source != nullptr || component != nullptr)
        startTimer (getHelpDelayMs());
    else
        stopTimer();
}

void HelpRenderer::timerCallback()
{
    // Either object may have died during the wait; its pointer is then null and nothing is shown.
    auto* source = pendingSource.get();
    auto* component = pendingComponent.get();

    // Stops the repeating timer before showing, so that a request made by the show call itself
    // survives.
    schedule (nullptr, nullptr);

    if (source != nullptr)
        showSourceHelp (source);
    else if (component != nullptr)
        showComponentHelp (component);
}

} // namespace vrnx
