/*
 * Draws the waveform through a cached image that covers just the visible part of the component. A
 * new overview, a change message or a timer tick ends in refresh(), which empties renderedArea,
 * and the next paint() then calls render(). Painting the same area again reuses the image. While
 * the overview is computing or its part is loading, the timer keeps the picture and the progress
 * tint up to date.
 */
#include "instrument/views/AudioLoopGUI.h"

#include "frame/Translate.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
/** What its ancestors leave of a component, in its own coordinates. */
juce::Rectangle<int> findVisibleArea (const juce::Component& component)
{
    // Recursive up to the topmost ancestor. A component 1000 wide at x = -300 in a parent that
    // shows 0 to 200 sees 300 to 500 of itself.
    if (const auto* parent = component.getParentComponent())
        return component.getLocalBounds().getIntersection (findVisibleArea (*parent) - component.getPosition());

    return component.getLocalBounds();
}
} // namespace

AudioLoopGUI::AudioLoopGUI (AudioDataOverviewImage* overviewToShow)
{
    setInterceptsMouseClicks (false, false);
    setOverview (overviewToShow);
}

AudioLoopGUI::~AudioLoopGUI()
{
    setOverview (nullptr);
}

void AudioLoopGUI::setOverview (AudioDataOverviewImage* newOverview)
{
    // A weak reference to a deleted overview reads as null, so passing null would look like no
    // change. The second test lets that case through, and the old picture is dropped.
    if (newOverview == overview && ! overview.wasObjectDeleted())
        return;

    if (overview != nullptr)
        overview->removeChangeListener (this);

    overview = newOverview;

    if (overview != nullptr)
        overview->addChangeListener (this);

    if (! isFinished())
        startTimer (refreshMs);

    refresh();
}

void AudioLoopGUI::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Restarting the timer resets its countdown, so changes less than 125 ms apart put off the
    // costly rendering until they pause.
    if (isFinished())
        refresh();
    else
        startTimer (refreshAfterChangeMs);
}

void AudioLoopGUI::timerCallback()
{
    // The refresh below still runs after the timer has stopped, and so draws the finished state.
    if (isFinished())
        stopTimer();

    refresh();
}

// Needs an overview: both callers test for null first. An overview without a part counts as
// loaded, or the timer would never stop.
double AudioLoopGUI::getLoadProgress() const
{
    const auto* part = overview->getPart();
    return part != nullptr ? part->getProgress() : 1.0;
}

bool AudioLoopGUI::isFinished() const
{
    return overview == nullptr || (! overview->isComputing() && getLoadProgress() >= 1.0);
}

void AudioLoopGUI::refresh()
{
    // An empty area never equals the one in paint(), which returns early when nothing is visible.
    renderedArea = {};
    repaint();
}

void AudioLoopGUI::paint (juce::Graphics& g)
{
    const auto visible = findVisibleArea (*this);

    if (visible.isEmpty())
        return;

    // Images and texts are placed in floats, which are exact only near the origin.
    g.setOrigin (visible.getPosition());

    if (overview == nullptr)
    {
        g.setColour (colours::textLight);
        g.drawText (Translate::translateByIdForProduct (noSampleTextId), visible.withZeroOrigin(),
                    juce::Justification::centred, true);
        return;
    }

    if (visible != renderedArea)
        render (visible);

    g.drawImageAt (rendered, 0, 0);

    // At a progress of 0.25 and a width of 1000, the tint covers 250 to 1000. Once all is loaded,
    // the rectangle has no width and nothing is tinted.
    const auto notYetLoaded = getLocalBounds().withLeft (juce::roundToInt (getLoadProgress() * getWidth()));

    g.setColour (colours::accentBlue.withAlpha (0.3f));
    g.fillRect (notYetLoaded.getIntersection (visible) - visible.getPosition());
}

void AudioLoopGUI::render (juce::Rectangle<int> area)
{
    renderedArea = area;
    rendered = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);

    juce::Graphics g (rendered);
    g.fillAll (colours::darkGrey);
    g.setColour (colours::textLight);

    const auto* part = overview->getPart();
    const auto numChannels = part != nullptr ? part->getNumChannels() : 0;
    // The stretch to draw, as fractions of the whole width: 300 to 500 of 1000 gives 0.3 to 0.5.
    // The width can't be zero here, since the area is a visible part of it.
    const auto start = (double) area.getX() / getWidth();
    const auto end = (double) area.getRight() / getWidth();

    for (int channel = 0; channel < numChannels; ++channel)
    {
        // Two channels in a height of 220 get 100 pixels each, at y = 10 and y = 110. Subtracting
        // the area's top moves the rows into the image's coordinates.
        const auto rowHeight = (getHeight() - 2 * margin) / numChannels;
        overview->paint (g, 0, margin + channel * rowHeight - area.getY(), area.getWidth(), rowHeight, start, end,
                         channel);
    }
}

} // namespace vrnx
