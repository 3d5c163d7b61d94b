#pragma once

#include "instrument/views/AudioPartGUI.h"
#include "instrument/views/LoopGUI.h"
#include "ui/zoom/Zoomed.h"

namespace vrnx
{

/** The markers of a loop over the waveform of an audio part, as content for a Zoomer. */
class VindleLoopGUI : public juce::Component,
                      private juce::ChangeListener
{
public:
    /** Either may be null, and may die first. */
    VindleLoopGUI (AudioPart*, Loop*);
    ~VindleLoopGUI() override;

    Zoomed& getZoomed() { return zoomed; }

    /** The zoom at which a sample spans five pixels, or 1 if it spans more already. */
    double computeMaxZoom() const;

    void resized() override;
    void mouseMove (const juce::MouseEvent&) override { setMouseCursor (juce::MouseCursor::NormalCursor); }
    void mouseExit (const juce::MouseEvent&) override { setMouseCursor (juce::MouseCursor::NormalCursor); }

private:
    static constexpr double maxPixelsPerSample = 5.0;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { resized(); }

    juce::WeakReference<AudioPart> part;
    LoopGUI loopView;
    AudioPartGUI partView;
    Zoomed zoomed { *this, true };
};

} // namespace vrnx
