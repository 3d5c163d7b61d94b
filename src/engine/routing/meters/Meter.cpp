/*
 * Keeps one level per channel, which pushSamples raises on one thread and timerCallback lowers on
 * another. Both change it through an atomic update, so neither overwrites the other's work. The
 * timer callback runs only while a view is visible; without one, the levels hold their highest
 * value. The views have a lock of their own, which pushSamples never takes.
 */
#include "engine/routing/meters/Meter.h"

namespace vrnx
{

namespace
{

/** Changes a level without losing what the other thread does to it meanwhile. */
template <typename Change>
void update (std::atomic<float>& level, Change change)
{
    auto seen = level.load();

    // A failed exchange loads the current value into seen, so the change is worked out again from
    // what the other thread has written.
    while (! level.compare_exchange_weak (seen, change (seen)))
        continue;
}

} // namespace

Meter::Meter() : MultiClientTimerClient (MeterRepainter::getInstance()) {}

void Meter::setNumChannels (int numChannels)
{
    while (getNumChannels() < numChannels)
        levels.emplace_back (0.0f);

    // Without the lower limit of 0, a negative count would go on popping from an empty deque.
    while (getNumChannels() > std::max (0, numChannels))
        levels.pop_back();
}

float Meter::getLevel (int channel) const
{
    return juce::isPositiveAndBelow (channel, getNumChannels()) ? levels[(size_t) channel].load() : 0.0f;
}

void Meter::pushSamples (const juce::AudioBuffer<float>& samples)
{
    // Channels that only one side has are ignored. A peak of 0.25 is kept as 0.5, unless the level
    // is already higher.
    for (int channel = 0; channel < std::min (samples.getNumChannels(), getNumChannels()); ++channel)
    {
        // An infinite level would never fall again.
        if (const auto peak = samples.getMagnitude (channel, 0, samples.getNumSamples()); std::isfinite (peak))
            update (levels[(size_t) channel], [peak] (float level) { return std::max (level, std::sqrt (peak)); });
    }
}

void Meter::addView (juce::Component& view)
{
    const juce::ScopedLock lock (viewLock);
    views.addIfNotAlreadyThere (&view);
}

void Meter::removeView (juce::Component& view)
{
    const juce::ScopedLock lock (viewLock);
    views.removeAllInstancesOf (&view);
}

bool Meter::wantsTimerCallback() const
{
    const juce::ScopedLock lock (viewLock);
    return std::any_of (views.begin(), views.end(), [] (const auto* view) { return view->isVisible(); });
}

void Meter::timerCallback()
{
    const juce::ScopedLock lock (viewLock);

    for (auto* view : views)
        if (view->isVisible())
            view->repaint();

    // A level of 0.5 takes about 20 ticks to reach 0, which is 700 ms at 35 ms a tick.
    for (auto& level : levels)
        update (level, [] (float old) { return std::max (0.0f, old - fallPerTick); });
}

} // namespace vrnx
