#pragma once

#include "items/views/MuteSoloButtons.h"
#include "modulation/ModulationConnection.h"
#include "modulation/views/ToolbarSlider.h"

namespace vrnx
{

/** The one-line row of a connection: its two ends, its switches, and its depth and lag.

    The connection is highlighted while the mouse is over the row. Once it is gone, the row shows its last state and
    does nothing. Message thread only.
*/
class ModulationConnectionGUI : public juce::Component,
                                public juce::Button::Listener,
                                public juce::ChangeListener
{
public:
    explicit ModulationConnectionGUI (ModulationConnection&);
    ~ModulationConnectionGUI() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override { setHovering (true); }
    void mouseExit (const juce::MouseEvent&) override { setHovering (false); }
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { followConnection(); }

private:
    void followConnection();
    void setHovering (bool);
    void togglePanelOf (ModulationNode*);
    void editConnection (const juce::Button& clicked);

    ToolbarSlider lagSlider, depthSlider;
    IconButton sourceIcon, targetIcon, deleteButton { "delete" };
    juce::TextButton sourceName, targetName, polyButton { "P" }, voiceConstantButton { "C" };
    MuteButton muteButton;

    juce::WeakReference<ModulationConnection> connection;
    bool hovering = false;
};

} // namespace vrnx
