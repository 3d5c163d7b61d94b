/*
 * Renders stereo sound by reading a window of samples at a playhead that follows the target
 * through a chain of smoothing stages. Changes of file, marker, time or rate end in loadWindow,
 * which builds a new window under the reload lock and hands it to play; play swaps it in under the
 * render lock, which render also holds. Where both locks are needed, the reload lock is taken
 * first, and keeping that order avoids a deadlock. The reload lock is taken again by nested calls,
 * which a juce::CriticalSection allows.
 */
#include "instrument/Scratcher.h"

#include "core/OnMessageThread.h"
#include "core/XmlDocuments.h"
#include "instrument/resources/AudioDataPart.h"

namespace vrnx
{

namespace
{
constexpr double usualSmoothing = 0.9966;
constexpr int usualNumStages = 9;

constexpr auto startAttribute = "startpos";
constexpr auto speedAttribute = "speed";

// A missing attribute reads as 0, and so does an infinity or NaN, which would otherwise reach the
// marker and the smoothing.
double readNumber (const juce::XmlElement& element, const char* attribute)
{
    const auto number = element.getDoubleAttribute (attribute);
    return std::isfinite (number) ? number : 0.0;
}
} // namespace

Scratcher::Scratcher() : XmlAble ("scratcher")
{
    loop.addListener (this);
    loop.addMarker (&startMarker);
    onMessageThread (*this, [] (Scratcher& scratcher) { scratcher.startMarker.addChangeListener (&scratcher); });
    startMarker.addClassListener (this);
    audioPart.addListener (this);
    time.setRecalculator (this);

    setSmoothing (usualSmoothing);
    setNumStages (usualNumStages);
}

Scratcher::~Scratcher()
{
    audioPart.removeListener (this);
    startMarker.removeClassListener (this);
    startMarker.removeChangeListener (this);
    loop.removeListener (this);
}

void Scratcher::setSampleRate (double newRate)
{
    const juce::ScopedLock reloading (reloadLock);
    sampleRate = newRate;
    reloadWindow();
}

void Scratcher::setSmoothing (double newSmoothing)
{
    const juce::ScopedLock rendering (renderLock);

    // Any other weight would drive the playhead out of the window.
    smoothing = juce::jlimit (0.0, 1.0, newSmoothing);

    for (auto* stage : stages)
        stage->setSpeed (smoothing);
}

void Scratcher::setNumStages (int count)
{
    const juce::ScopedLock rendering (renderLock);

    while (stages.size() < count)
        stages.add (std::make_unique<DeZipper>())->setSpeed (smoothing);

    // With a count of 0 or less the loop above adds nothing and every stage goes; the playhead
    // then equals the target.
    stages.removeLast (stages.size() - std::max (count, 0));
}

bool Scratcher::render (int start, int count, float* left, float* right)
{
    const juce::ScopedLock rendering (renderLock);

    // The stages are not advanced here, so the glide resumes from where it stood once a window
    // arrives.
    if (window.isEmpty())
    {
        std::fill_n (left + start, count, 0.0f);
        std::fill_n (right + start, count, 0.0f);
        return false;
    }

    const auto inputWeight = 1.0 - smoothing;

    for (int i = start; i < start + count; ++i)
    {
        // The read takes one sample before its position, so the shift by 1 keeps that index from
        // going below 0 at the start of the window.
        const auto frame = window.read (advancePlayhead (inputWeight) + 1.0);
        left[i] = frame.left;
        right[i] = frame.right;
    }

    return ! silent;
}

// Runs from the last stage down to stage 1, each one following the result of the one before. With
// nine stages at 0, an input weight of 0.1 and a target of 100, the first sample gives 10, then 1,
// then 0.1 and so on through eight stages.
double Scratcher::advancePlayhead (double inputWeight)
{
    const auto ownWeight = 1.0 - inputWeight;
    auto position = target;

    for (int i = stages.size(); --i > 0;)
    {
        auto& value = stages.data()[i]->value;
        position = value = ownWeight * value + inputWeight * position;
    }

    return position;
}

void Scratcher::reloadWindow()
{
    const juce::ScopedLock reloading (reloadLock);
    // The marker's position is a share of the file: 0.25 of 44100 samples centres the window on
    // sample 11025.
    loadWindow (data, data != nullptr ? (juce::int64) (startMarker.getPosition() * data->getLength()) : 0);
}

void Scratcher::loadWindow (AudioDataPart* source, juce::int64 centre)
{
    const juce::ScopedLock reloading (reloadLock);

    // 0.14 seconds at 44100 Hz make 6174 samples. Until a rate is set the length is 0, the window
    // stays empty and render gives silence.
    const auto length = time.getValue() * sampleRate;
    ScratchWindow next (length);
    auto holdsSound = false;

    if (source != nullptr && ! next.isEmpty())
        if (const auto reader = source->createReader())
        {
            next.cutFrom (*reader, centre, sampleRate);
            holdsSound = true;
        }

    play (std::move (next), length, holdsSound);
}

void Scratcher::loadWindowFromBuffer (const juce::AudioSampleBuffer& source, double bufferRate, juce::int64 centre)
{
    const juce::ScopedLock reloading (reloadLock);

    // Keeps the length of the last load, as the buffer's rate only sets the length of the fades
    // and nothing is resampled.
    ScratchWindow next (windowLength);

    if (! next.isEmpty())
        next.cutFrom (source, centre, bufferRate);

    // Before the window goes into the argument, which may be made first.
    const auto holdsSound = ! next.isEmpty();
    play (std::move (next), windowLength, holdsSound);
}

void Scratcher::play (ScratchWindow next, double nextLength, bool holdsSound)
{
    // The old window leaves in the argument, and so is freed after the lock has been let go.
    const juce::ScopedLock rendering (renderLock);
    std::swap (window, next);
    windowLength = nextLength;
    silent = ! holdsSound;
}

void Scratcher::audioDataChanged (AudioDataPart* newData)
{
    {
        const juce::ScopedLock reloading (reloadLock);
        data = newData;
        startMarker.setOwner (newData);
        reloadWindow();
    }

    // Sent once the reload lock has been let go, so that it is not held while listeners are
    // notified.
    audioPart.sendChangeMessage();
    sendChangeMessage();
}

void Scratcher::fileReceived (const juce::File& file)
{
    audioPart.setFile (file, true, true);
}

void Scratcher::classMessageReceived (ClassMessageBroadcaster* sender, int message)
{
    if (sender == &startMarker && message == Marker::dragEnded)
        backupMarker.copyFrom (startMarker);
}

void Scratcher::writeXml (juce::XmlElement& element, int flags)
{
    time.writeToParent (element, flags);
    element.setAttribute (startAttribute, startMarker.getPosition());
    element.setAttribute (speedAttribute, getSmoothing());
    element.addChildElement (audioPart.createXml().release());
}

void Scratcher::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    time.readFromParent (element, flags, undo);
    startMarker.setPosition (readNumber (element, startAttribute), true);
    // Without a stored speed this sets 0, not the usual smoothing, and the playhead jumps straight
    // to its target.
    setSmoothing (readNumber (element, speedAttribute));

    if (const auto* stored = findChild (element, audioPart.getXmlTag()))
    {
        audioPart.readXml (*stored);
        audioPart.requestResource (true);
    }
}

} // namespace vrnx
