/*
 * Stacks the zoomable loop editor above the time slider, with a resizing border across both.
 */
#include "instrument/views/ScratcherGUI.h"

#include "instrument/Scratcher.h"
#include "instrument/views/MarkerGUI.h"
#include "ui/look/Style.h"

namespace vrnx
{

ScratcherGUI::ScratcherGUI (Scratcher& scratcher)
    : timeSlider (&scratcher.getTimeParameter(), {}, false),
      loopEditor (&scratcher.getAudioPart(), &scratcher.getLoop())
{
    addAndMakeVisible (viewPort);
    addAndMakeVisible (timeSlider);
    addAndMakeVisible (border);

    viewPort.setZoomed (&loopEditor.getZoomed(), false);
}

void ScratcherGUI::resized()
{
    auto area = getLocalBounds();

    border.setBounds (area);
    timeSlider.setBounds (area.removeFromBottom (sizes::unit));
    viewPort.setBounds (area);
}

bool ScratcherGUI::Border::hitTest (int x, int y)
{
    // Border and view port share their top left corner, so x and y need no conversion for the
    // lookup. The border was added last and would otherwise take the marker's clicks.
    return ResizableBorderComponent::hitTest (x, y)
           && dynamic_cast<MarkerGUI*> (owner.viewPort.getComponentAt (x, y)) == nullptr;
}

} // namespace vrnx
