/*
 * Lays a loop's markers over a part's waveform at equal bounds, and recomputes the zoom limit on a
 * resize or a change of the part.
 */
#include "instrument/views/VindleLoopGUI.h"

#include "ui/Screens.h"

namespace vrnx
{

VindleLoopGUI::VindleLoopGUI (AudioPart* audioPart, Loop* loop)
    : part (audioPart),
      loopView (loop),
      partView (audioPart)
{
    addAndMakeVisible (partView);
    addAndMakeVisible (loopView);
    partView.addMouseListener (&loopView, false);

    if (part != nullptr)
        part->addChangeListener (this);

    zoomed.setMaxZoomX (computeMaxZoom());
    zoomed.setMaxZoomY (1.0);
}

VindleLoopGUI::~VindleLoopGUI()
{
    if (part != nullptr)
        part->removeChangeListener (this);
}

double VindleLoopGUI::computeMaxZoom() const
{
    // Until it is inside the editor, which happens after its construction, it has no parent.
    const auto viewWidth = Screens::getParentWidth (*this);

    if (part == nullptr || viewWidth <= 0)
        return 1.0;

    // With 48000 samples in a view of 800 pixels the limit is 48000 / 800 * 5 = 300. Short parts
    // would come out below 1, hence the lower bound.
    return juce::jmax (1.0, part->getLengthInSamples() / viewWidth * maxPixelsPerSample);
}

void VindleLoopGUI::resized()
{
    zoomed.setMaxZoomX (computeMaxZoom());
    partView.setBounds (getLocalBounds());
    loopView.setBounds (getLocalBounds());
}

} // namespace vrnx
