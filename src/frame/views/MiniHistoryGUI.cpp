/*
 * Drives the undo history from three buttons and two keyboard commands. The commands click the
 * buttons, so both ways run the same locked handlers. Texts and enabled states are set only in
 * refresh(), at construction and on each change message from the history.
 */
#include "frame/views/MiniHistoryGUI.h"

#include "core/LockSource.h"
#include "ui/Dialogs.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
constexpr int clearButtonWidth = sizes::wideUnit + sizes::unit;
constexpr int numButtons = 3;

// The key text is parsed for its key code alone, and the modifier is given separately: "CTRL + Z"
// supplies Z, to which ctrl is added here.
void describe (juce::ApplicationCommandInfo& info, const char* name, const char* description, const char* key)
{
    info.setInfo (name, description, "edit", 0);
    info.addDefaultKeypress (juce::KeyPress::createFromDescription (key).getKeyCode(),
                             juce::ModifierKeys::ctrlModifier);
}
} // namespace

MiniHistoryGUI::MiniHistoryGUI (VRNXHistory& historyToShow) : history (historyToShow)
{
    commandIds = { clickUndo, clickRedo };

    undoButton.onClick = [this]
    {
        const juce::ScopedLock guard (LockSource::findLockFor (this));
        history.undo();
    };

    redoButton.onClick = [this]
    {
        const juce::ScopedLock guard (LockSource::findLockFor (this));
        history.redo();
    };

    clearButton.onClick = [this] { clearIfConfirmed(); };
    undoButton.setTooltip ("undo the last action");

    for (auto* button : { &undoButton, &redoButton, &clearButton })
        addAndMakeVisible (button);

    history.addChangeListener (this);
    refresh();
}

MiniHistoryGUI::~MiniHistoryGUI()
{
    history.removeChangeListener (this);
}

// One lock spans all four reads, so that a button's text and its enabled state describe the same
// step.
void MiniHistoryGUI::refresh()
{
    // A host's restore may be replacing the history meanwhile, on another thread.
    const juce::ScopedLock guard (history.getLock());
    undoButton.setEnabled (history.canUndo());
    undoButton.setButtonText ("undo: " + history.getUndoDescription());
    redoButton.setEnabled (history.canRedo());
    redoButton.setButtonText ("redo: " + history.getRedoDescription());
}

void MiniHistoryGUI::clearIfConfirmed()
{
    // The view may be deleted while the question is open, so it is checked after the answer and
    // before any member is used. The lock is taken only then too, so that nothing waits on it
    // while the user decides.
    const SafePointer<Component> self (this);

    if (Dialogs::confirm ("clear history", "after this you can not undo or redo anything! procceed?")
        && self != nullptr)
    {
        const juce::ScopedLock guard (LockSource::findLockFor (this));
        history.clearHistory();
    }
}

void MiniHistoryGUI::resized()
{
    auto area = getLocalBounds();

    // A tall view stacks redo, undo and clear from the top; a wide one puts undo, redo and clear
    // from the left. Clear never takes more than a third: at a width of 300 it gets at most 100,
    // and the other two halve the rest.
    if (getWidth() <= getHeight())
    {
        clearButton.setBounds (area.removeFromBottom (std::min (sizes::unit, getHeight() / numButtons)));
        redoButton.setBounds (area.withHeight (area.getHeight() / 2));
        undoButton.setBounds (redoButton.getBounds().withY (redoButton.getBottom()));
    }
    else
    {
        clearButton.setBounds (area.removeFromRight (std::min (clearButtonWidth, getWidth() / numButtons)));
        undoButton.setBounds (area.withWidth (area.getWidth() / 2));
        redoButton.setBounds (undoButton.getBounds().withX (undoButton.getRight()));
    }
}

void MiniHistoryGUI::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    if (id == clickUndo)
        describe (info, "undo", "undo last action", "CTRL + Z");
    else if (id == clickRedo)
        describe (info, "redo", "redo last action", "CTRL + Y");
}

// triggerClick() only posts the click, so this returns before the step is undone or redone. A
// button disabled by then ignores it, though the command still counts as handled.
bool MiniHistoryGUI::perform (const InvocationInfo& invocation)
{
    switch (invocation.commandID)
    {
        case clickUndo: undoButton.triggerClick(); return true;
        case clickRedo: redoButton.triggerClick(); return true;
        default: return false;
    }
}

} // namespace vrnx
