#pragma once

#include "frame/views/MiniHistoryGUI.h"
#include "ui/look/IconButton.h"

namespace vrnx
{

class PresetListGUI;
class VRNXFrame;

/** The strip at the top of the editor: power, settings, the preset bar, the history and the logo.

    The frame, which has a product, outlives it.
*/
class FrameToolbar : public juce::Component,
                     private juce::ChangeListener,
                     private juce::ComponentListener
{
public:
    explicit FrameToolbar (VRNXFrame&);
    ~FrameToolbar() override;

    /** One row, or two if the width is small and there is a preset bar. A width of 0 stands for the current one. */
    virtual int getPreferredHeight (int width) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void parentHierarchyChanged() override { followSettings(); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { showWhetherPowerIsOn(); }
    void componentBeingDeleted (juce::Component&) override { gear.setToggleStateAndNotify (false); }

    void togglePower();
    void toggleSettings();
    void showWhetherPowerIsOn();
    void followSettings();
    void watchSettings (juce::Component* panel);

    VRNXFrame& frame;
    MiniHistoryGUI historyView;
    std::unique_ptr<PresetListGUI> presetBar;
    SafePointer<juce::Component> settings;
    IconButton gear { "gear" }, logo { "logo" }, power { "power" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrameToolbar)
};

} // namespace vrnx
