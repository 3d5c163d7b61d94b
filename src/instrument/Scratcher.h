#pragma once

#include "instrument/markers/Loop.h"
#include "instrument/markers/Marker.h"
#include "instrument/resources/AudioPart.h"
#include "instrument/ScratchWindow.h"
#include "parameters/DeZipper.h"

namespace vrnx
{

/** The instrument's sound: a playhead that glides after a target through a window cut around the start marker.

    setTarget and render are for the audio thread. The window is reloaded by whichever thread changes the file, the
    marker, the time or the rate: it reads the file with only the reload lock held, and takes the render lock just to
    exchange the windows.
*/
class Scratcher : public ClassMessageListener,
                  public AudioDataClientListener,
                  public juce::ChangeListener,
                  public LoopListener,
                  public virtual XmlAble,
                  public ParamaterRecalculator
{
public:
    Scratcher();
    ~Scratcher() override;

    /** The length of the window in seconds. */
    SimpleParameter& getTimeParameter() { return time; }
    Marker& getStartMarker() { return startMarker; }
    Loop& getLoop() { return loop; }
    AudioPart& getAudioPart() { return audioPart; }

    void setSampleRate (double);

    /** The weight, from 0 to 1, that each stage gives its last value. At 0 the playhead jumps. */
    void setSmoothing (double);
    double getSmoothing() const { return smoothing; }

    /** The first stage takes no part, so the playhead runs through one fewer. */
    void setNumStages (int);

    /** From 0 at the start of the window to 1 at its end. */
    void setTarget (double position) { target = position * windowLength + targetOffset; }

    /** False if the window held nothing of a file, and it gave silence. */
    bool render (int start, int count, float* left, float* right);

    /** Whether the window holds nothing of a file, so that render gives only silence. */
    bool isSilent() const { return silent; }

    /** Cuts the window around a sample position. Without data, or if its file cannot be read, it falls silent. */
    void loadWindow (AudioDataPart*, juce::int64 centre);
    void loadWindowFromBuffer (const juce::AudioSampleBuffer&, double bufferRate, juce::int64 centre);

    juce::String getStaticTypeName() const override { return "Scratcher"; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    void recalculate (Parameter*) override { reloadWindow(); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { reloadWindow(); }
    void classMessageReceived (ClassMessageBroadcaster*, int message) override;
    void audioDataChanged (AudioDataPart*) override;
    void fileReceived (const juce::File&) override;
    void loopPositionChosen (double position) override { startMarker.setPosition (position, true); }
    void loopRangeChosen (double, double) override {}

private:
    // Keeps the stages from decaying into denormal numbers when the target is 0.
    static constexpr double targetOffset = 1.0e-6;

    void reloadWindow();
    void play (ScratchWindow next, double nextLength, bool holdsSound);
    double advancePlayhead (double inputWeight);

    SimpleParameter time { "time", 0.01, 1.0, 0.14 };
    Marker startMarker, backupMarker;
    Loop loop;

    juce::CriticalSection reloadLock;
    AudioDataPart* data = nullptr;
    double sampleRate = 0.0;

    juce::CriticalSection renderLock;
    ScratchWindow window;
    juce::OwnedArray<DeZipper> stages;

    std::atomic<double> windowLength { 0.0 }, smoothing { 0.0 };
    std::atomic<bool> silent { true };
    double target = targetOffset;

    AudioPart audioPart { true };

    JUCE_DECLARE_WEAK_REFERENCEABLE (Scratcher)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Scratcher)
};

} // namespace vrnx
