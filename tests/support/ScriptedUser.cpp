/*
 * Menu, file and confirmation questions are stored first; then noteQuestion counts them and runs
 * whileAsked, and only after that is the scripted answer read. A hook can therefore look at the
 * question and still change the reply to it.
 */
#include "support/ScriptedUser.h"

namespace vrnx::test
{

juce::String ScriptedUser::getMenuTexts() const
{
    juce::StringArray texts;

    for (const auto& item : menuItems)
        texts.add (item.text);

    return texts.joinIntoString (", ");
}

const juce::PopupMenu::Item* ScriptedUser::findMenuItem (const juce::String& text) const
{
    for (const auto& item : menuItems)
        if (item.text == text)
            return &item;

    return nullptr;
}

int ScriptedUser::answerMenu (const juce::PopupMenu& menu)
{
    menuItems.clear();
    noteItems (menu, {});
    noteQuestion();

    // An empty choice, an unknown text and a disabled item all end as a dismissed menu.
    const auto* item = menuChoice.isNotEmpty() ? findMenuItem (menuChoice) : nullptr;
    return item != nullptr && item->isEnabled ? item->itemID : Dialogs::menuDismissed;
}

juce::File ScriptedUser::answerFile (const Dialogs::FileQuestion& question)
{
    fileQuestion = question;
    noteQuestion();
    return fileChoice;
}

bool ScriptedUser::answerConfirmation (const juce::String& title, const juce::String& message)
{
    confirmationTitle = title;
    confirmationMessage = message;
    noteQuestion();
    return confirms;
}

void ScriptedUser::answerWindow (juce::DialogWindow::LaunchOptions& options)
{
    noteQuestion();

    if (withWindow != nullptr)
        withWindow (options);
}

void ScriptedUser::noteItems (const juce::PopupMenu& menu, const juce::String& path)
{
    for (juce::PopupMenu::MenuItemIterator iterator (menu); iterator.next();)
    {
        const auto& item = iterator.getItem();

        if (item.isSeparator)
            continue;

        // The stored copy gets its full path as text: "Low" in the submenu "Filter" becomes
        // "Filter/Low". The submenu's own entry, "Filter", goes in ahead of its items.
        menuItems.push_back (item);
        menuItems.back().text = path + item.text;

        if (item.subMenu != nullptr)
            noteItems (*item.subMenu, path + item.text + "/");
    }
}

void ScriptedUser::noteQuestion()
{
    ++numQuestions;

    if (whileAsked != nullptr)
        whileAsked();
}

} // namespace vrnx::test
