#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** The one door through which every question to the user goes: menus, file choosers and confirmations.

    Each call runs the message loop until the user has answered, and meanwhile the host may close the editor or delete
    the instance. So the caller holds no lock across it, and afterwards checks a weak reference before it touches
    anything. Message thread only.
*/
class Dialogs
{
public:
    struct FileQuestion
    {
        enum class Purpose
        {
            open,
            save
        };

        Purpose purpose;
        juce::String title;
        juce::File start;
        juce::String pattern;
    };

    /** Stands behind the door. While a subclass exists it answers in place of the user, which is how tests do. */
    class Answerer
    {
    public:
        Answerer();
        virtual ~Answerer();

        virtual int answerMenu (const juce::PopupMenu&) = 0;
        virtual juce::File answerFile (const FileQuestion&) = 0;
        virtual bool answerConfirmation (const juce::String& title, const juce::String& message) = 0;
        virtual void answerWindow (juce::DialogWindow::LaunchOptions&) = 0;

    private:
        Answerer* previous;

        JUCE_DECLARE_NON_COPYABLE (Answerer)
    };

    static constexpr int menuDismissed = 0;

    /** Shows the menu at the mouse, and returns the id of the chosen item. */
    static int showMenu (const juce::PopupMenu&);

    /** Both return juce::File() when cancelled. Saving warns before an existing file is chosen. */
    static juce::File
    chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern);
    static juce::File
    chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern);

    /** An OK/Cancel box; true for OK. */
    static bool confirm (const juce::String& title, const juce::String& message);

    /** A menu whose one item is the question; true if it is chosen. */
    static bool confirmByMenu (const juce::String& question);

    /** Shows a window of the caller's making until it is closed. */
    static void showWindow (juce::DialogWindow::LaunchOptions&);
};

} // namespace vrnx
