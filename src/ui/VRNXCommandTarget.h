#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** The keyboard commands that editors share. Stored key mappings refer to them by number. */
struct Commands
{
    enum Id
    {
        remove = 3,
        selectAll = 4,
        save = 5,
        saveAs = 6,
        blank = 7,
        open = 8,
        undo = 9,
        redo = 10,
        group = 11,
        quit = 12,
        preferences = 13,
        togglePlayback = 14,
        toggleFullscreen = 15
    };
};

/** Mixed into a component that answers some commands, and leaves the others to the targets above it. */
class VRNXCommandTarget : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return findFirstTargetParentComponent(); }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { ids.addArray (commandIds); }

    /** Asks the next target. Without one the command is inactive. */
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override;

    /** Describes one of the Commands, apart from undo and redo, whose texts depend on the history. */
    static void fillCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&);

    /** Lets the target after this one perform the command. False if there is none. */
    static bool forwardPerform (juce::ApplicationCommandTarget&, const InvocationInfo&);

protected:
    juce::Array<juce::CommandID> commandIds;
};

} // namespace vrnx
