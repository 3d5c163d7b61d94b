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
    /** Gives way to a marker at either end of the sample, which could not be grabbed otherwise. */
    struct Border : juce::ResizableBorderComponent
    {
        explicit Border (ScratcherGUI& toResize) : ResizableBorderComponent (&toResize, nullptr), owner (toResize) {}
        bool hitTest (int x, int y) override;

        ScratcherGUI& owner;
    };

    ToolbarSlider timeSlider;
    VindleLoopGUI loopEditor;
    ZoomerViewPort viewPort;
    Border border { *this };
};

} // namespace vrnx
