#pragma once

#include "instrument/views/VindleLoopGUI.h"
#include "modulation/views/ToolbarSlider.h"
#include "ui/zoom/ZoomerViewPort.h"

namespace vrnx
{

class Scratcher;

/** The editor of a scratcher: its sample with the start marker, zoomable, above the slider for the window's length.

    The scratcher may die first.
*/
class ScratcherGUI : public juce::Component
{
public:
    explicit ScratcherGUI (Scratcher&);

    void resized() override;

private:
    ToolbarSlider timeSlider;
    VindleLoopGUI loopEditor;
    ZoomerViewPort viewPort;
    juce::ResizableBorderComponent border { this, nullptr };
};

} // namespace vrnx
