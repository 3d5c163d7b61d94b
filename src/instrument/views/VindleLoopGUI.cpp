#include "instrument/views/VindleLoopGUI.h"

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
    if (part == nullptr || getParentWidth() <= 0)
        return 1.0;

    return juce::jmax (1.0, part->getLengthInSamples() / getParentWidth() * maxPixelsPerSample);
}

void VindleLoopGUI::resized()
{
    zoomed.setMaxZoomX (computeMaxZoom());
    partView.setBounds (getLocalBounds());
    loopView.setBounds (getLocalBounds());
}

} // namespace vrnx
