/*
 * Shows the preview darkened everywhere but under the rectangle, and renews both on each change
 * message from the Zoomer and on each resize.
 */
#include "ui/zoom/ZoomerNavigator.h"

namespace vrnx
{

ZoomerNavigator::ZoomerNavigator (Zoomer& zoomerToShow) : zoomer (zoomerToShow)
{
    addChildComponent (rectangle);
    zoomer.addChangeListener (this);
}

ZoomerNavigator::~ZoomerNavigator()
{
    zoomer.removeChangeListener (this);
}

void ZoomerNavigator::update()
{
    auto* zoomed = zoomer.getZoomed();

    preview = zoomed != nullptr && ! getBounds().isEmpty() ? zoomed->createPreviewImage (getWidth(), getHeight())
                                                           : juce::Image();
    rectangle.followContent();
    repaint();
}

void ZoomerNavigator::paint (juce::Graphics& g)
{
    if (preview.isValid())
        g.drawImage (preview, getLocalBounds().toFloat());

    g.excludeClipRegion (rectangle.getBounds());
    g.fillAll (juce::Colours::black.withAlpha (0.5f));
}

void ZoomerNavigator::mouseUp (const juce::MouseEvent& event)
{
    // JUCE sends the release to the component that was pressed, so a press beside the rectangle
    // can end over it; the view then stays put.
    if (! rectangle.getBounds().contains (event.getPosition()))
        rectangle.centreOn (event.getPosition());
}

} // namespace vrnx
