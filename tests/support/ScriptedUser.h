#pragma once

#include "ui/Dialogs.h"

namespace vrnx::test
{

/** Answers the program's questions as a test tells it to, and notes what it was asked. By default it cancels. */
class ScriptedUser : private Dialogs::Answerer
{
public:
    /** The text of the menu item to choose; one in a submenu is written "submenu/item". */
    juce::String menuChoice;
    juce::File fileChoice;
    bool confirms = false;

    /** Runs while a question is open: the place to delete things behind the asker's back. */
    std::function<void()> whileAsked;
    std::function<void (juce::DialogWindow::LaunchOptions&)> withWindow;

    int numQuestions = 0;

    /** The items of the last menu, in order and without separators, with texts written as menuChoice is. */
    std::vector<juce::PopupMenu::Item> menuItems;
    Dialogs::FileQuestion fileQuestion {};
    juce::String confirmationTitle, confirmationMessage;

    /** The texts of menuItems, joined by ", ". */
    juce::String getMenuTexts() const;

    /** Null if the last menu had no such item. */
    const juce::PopupMenu::Item* findMenuItem (const juce::String& text) const;

private:
    int answerMenu (const juce::PopupMenu&) override;
    juce::File answerFile (const Dialogs::FileQuestion&) override;
    bool answerConfirmation (const juce::String& title, const juce::String& message) override;
    void answerWindow (juce::DialogWindow::LaunchOptions&) override;

    void noteItems (const juce::PopupMenu&, const juce::String& path);
    void noteQuestion();
};

} // namespace vrnx::test
