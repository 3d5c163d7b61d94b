#pragma once

#include "core/VRNXHistory.h"
#include "ui/VRNXCommandTarget.h"

namespace vrnx
{

/** Undo and redo buttons that name their step, and a button that clears the history, which must outlive the view. */
class MiniHistoryGUI : public juce::Component,
                       public VRNXCommandTarget,
                       private juce::ChangeListener
{
public:
    enum Command
    {
        clickUndo = 200,
        clickRedo = 201
    };

    explicit MiniHistoryGUI (VRNXHistory&);
    ~MiniHistoryGUI() override;

    void resized() override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override;
    bool perform (const InvocationInfo&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }
    void refresh();
    void clearIfConfirmed();

    VRNXHistory& history;
    juce::TextButton undoButton, redoButton, clearButton { "clear" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MiniHistoryGUI)
};

} // namespace vrnx
