#pragma once

#include "items/views/AudioItemComp.h"
#include "modulation/ModulationSource.h"

namespace vrnx
{

/** The tile of a source, from which it is dragged onto targets. Its icon opens its panel, and a right click removes it.

    The source's connections are highlighted while the mouse is over the tile. Does nothing once the source is gone.
*/
class ModulationSourceGUI : public AudioItemComp
{
public:
    explicit ModulationSourceGUI (ModulationSource&);
    ~ModulationSourceGUI() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override { setHovering (true); }
    void mouseExit (const juce::MouseEvent&) override { setHovering (false); }
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override;
    void buttonClicked (juce::Button*) override;

private:
    void setHovering (bool);
    void removeSource();

    IconButton icon;
    juce::WeakReference<ModulationSource> source;
    bool hovering = false;
};

} // namespace vrnx
