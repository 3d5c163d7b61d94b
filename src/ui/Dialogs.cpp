#include "ui/Dialogs.h"

#include "ui/OpenQuestion.h"

namespace vrnx
{

namespace
{
// Under the pointer, a late release of the button that opened the menu would choose its first item.
constexpr int menuDistanceFromPointer = 4;

Dialogs::Answerer* answerer = nullptr;

juce::TextEditor* findNameBox (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* box = dynamic_cast<juce::TextEditor*> (child); box != nullptr && box->isShowing())
            return box;

        if (auto* deeper = findNameBox (*child))
            return deeper;
    }

    return nullptr;
}

/** JUCE's own chooser, which shows where the system has none, gives the keyboard to its window each time the window
    gets the focus, and the user would have to click the name box before typing. The box is its only text field. JUCE
    tells of a change of focus later, so keys that reach the window meanwhile are handed on to the box too.
*/
class NameBoxFocus : private juce::FocusChangeListener,
                     private juce::KeyListener
{
public:
    NameBoxFocus()
    {
        juce::Desktop::getInstance().addFocusChangeListener (this);
        globalFocusChanged (juce::Component::getCurrentlyModalComponent());
    }

    ~NameBoxFocus() override
    {
        juce::Desktop::getInstance().removeFocusChangeListener (this);

        if (dialog != nullptr)
            dialog->removeKeyListener (this);
    }

private:
    void globalFocusChanged (juce::Component* focused) override
    {
        if (auto* chooser = dynamic_cast<juce::FileChooserDialogBox*> (focused);
            chooser != nullptr && dialog == nullptr)
        {
            dialog = chooser;
            chooser->addKeyListener (this);
        }

        if (focused != nullptr && focused == dialog.getComponent())
            if (auto* box = findNameBox (*dialog))
                box->grabKeyboardFocus();
    }

    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        // Only what no field of the dialog has the focus for: the list and the other boxes keep their keys.
        const auto* focused = juce::Component::getCurrentlyFocusedComponent();
        const auto isForTheDialog = focused == nullptr || focused == dialog.getComponent();
        auto* box = dialog != nullptr && isForTheDialog ? findNameBox (*dialog) : nullptr;

        if (box == nullptr)
            return false;

        box->grabKeyboardFocus();
        return box->keyPressed (key);
    }

    juce::Component::SafePointer<juce::Component> dialog;
};

juce::File chooseFile (const Dialogs::FileQuestion& question)
{
    if (answerer != nullptr)
        return answerer->answerFile (question);

    using Browser = juce::FileBrowserComponent;
    const auto mode = question.purpose == Dialogs::FileQuestion::Purpose::open
                          ? Browser::openMode
                          : Browser::saveMode | Browser::warnAboutOverwriting;

    // The system's chooser can be closed from outside only if it was launched, and then by deleting it.
    const OpenQuestion open;
    std::optional<juce::File> chosen;
    juce::FileChooser chooser (question.title, question.start, question.pattern, true);

    chooser.launchAsync (mode | Browser::canSelectFiles, [&] (const auto& closed) { chosen = closed.getResult(); });
    const NameBoxFocus focus;
    open.waitUntil ([&] { return chosen.has_value(); });
    return chosen.value_or (juce::File());
}
} // namespace

Dialogs::Answerer::Answerer() : previous (std::exchange (answerer, this)) {}

Dialogs::Answerer::~Answerer()
{
    answerer = previous;
}

int Dialogs::showMenu (const juce::PopupMenu& menu)
{
    if (answerer != nullptr)
        return answerer->answerMenu (menu);

    const OpenQuestion open;
    const auto pointer = juce::Desktop::getMousePosition();
    const auto aroundPointer = juce::Rectangle<int> (pointer, pointer).expanded (0, menuDistanceFromPointer);

    return juce::PopupMenu (menu).showMenu (
        juce::PopupMenu::Options().withTargetScreenArea (aroundPointer.withWidth (1)));
}

juce::File Dialogs::chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern)
{
    return chooseFile ({ FileQuestion::Purpose::open, title, start, pattern });
}

juce::File Dialogs::chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern)
{
    return chooseFile ({ FileQuestion::Purpose::save, title, start, pattern });
}

bool Dialogs::confirm (const juce::String& title, const juce::String& message)
{
    if (answerer != nullptr)
        return answerer->answerConfirmation (title, message);

    const OpenQuestion open;
    return juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon, title, message);
}

bool Dialogs::confirmByMenu (const juce::String& question)
{
    constexpr int yes = 1;

    juce::PopupMenu menu;
    menu.addItem (yes, question);
    return showMenu (menu) == yes;
}

void Dialogs::showWindow (juce::DialogWindow::LaunchOptions& options)
{
    if (answerer != nullptr)
        return answerer->answerWindow (options);

    const OpenQuestion open;
    options.runModal();
}

} // namespace vrnx
