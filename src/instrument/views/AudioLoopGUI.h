#pragma once

#include "instrument/resources/AudioDataOverviewImage.h"

namespace vrnx
{

/** The waveform of an overview, one row for each channel; without one, a hint on how to load a sample.

    The component may be hundreds of millions of pixels wide: it renders and keeps only what can be seen of it.
*/
class AudioLoopGUI : public juce::Component,
                     private juce::ChangeListener,
                     private juce::Timer
{
public:
    /** The overview may be null, and may die first. */
    explicit AudioLoopGUI (AudioDataOverviewImage*);
    ~AudioLoopGUI() override;

    void setOverview (AudioDataOverviewImage*);

    void paint (juce::Graphics&) override;
    void resized() override { renderedArea = {}; }

private:
    static constexpr int margin = 10;
    static constexpr int refreshMs = 30;
    static constexpr int refreshAfterChangeMs = 125;
    static constexpr int noSampleTextId = 13;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void timerCallback() override;

    double getLoadProgress() const;
    bool isFinished() const;
    void refresh();
    void render (juce::Rectangle<int> area);

    juce::WeakReference<AudioDataOverviewImage> overview;
    juce::Image rendered;
    juce::Rectangle<int> renderedArea;
};

} // namespace vrnx
