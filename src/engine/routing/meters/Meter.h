#pragma once

#include "engine/routing/meters/MultiClientTimer.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>

namespace vrnx
{

/** The timer that all meters share. */
class MeterRepainter : public MultiClientTimer
{
public:
    static std::shared_ptr<MeterRepainter> getInstance() { return getShared<MeterRepainter>(); }
};

/** A level for each channel: the square root of its peak, which falls steadily while a view shows it.

    pushSamples is the audio thread's, and everything else the message thread's.
*/
class Meter : public juce::ChangeBroadcaster,
              public MultiClientTimerClient
{
public:
    Meter();

    /** Not while samples are being pushed. New channels start at 0. */
    void setNumChannels (int);
    int getNumChannels() const { return (int) levels.size(); }

    /** 1 for a peak at full scale; 0 for a channel that the meter does not have. */
    float getLevel (int channel) const;

    void pushSamples (const juce::AudioBuffer<float>&);

    /** The views are repainted with every tick. */
    void addView (juce::Component&);
    void removeView (juce::Component&);

    bool wantsTimerCallback() const override;
    void timerCallback() override;

private:
    static constexpr float fallPerTick = 0.025f;

    /** A deque, because atomics cannot be moved. */
    std::deque<std::atomic<float>> levels;

    juce::CriticalSection viewLock;
    juce::Array<juce::Component*> views;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Meter)
};

} // namespace vrnx
