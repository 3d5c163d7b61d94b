#include "support/Buttons.h"
#include "support/Scratch.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

// Elsewhere the system has a chooser of its own.
#if JUCE_LINUX
namespace vrnx::test
{
namespace
{

/** Takes steps inside the loop of a question, each once the one before has succeeded.

    A step that has still not succeeded long after any machine would have got there fails the test and ends the
    question, whose loop would otherwise wait for ever.
*/
class Script : private juce::Timer
{
public:
    explicit Script (std::vector<std::function<bool()>> stepsToTake) : steps (std::move (stepsToTake))
    {
        startTimer (pollingIntervalMs);
    }

private:
    static constexpr int pollingIntervalMs = 20;
    static constexpr juce::uint32 patienceMs = 30000;

    void timerCallback() override
    {
        if (hasGivenUp)
            return endQuestion();

        if (next >= steps.size())
            return;

        const auto now = juce::Time::getMillisecondCounter();

        if (steps[next]())
        {
            ++next;
            lastStepTime = now;
        }
        else if (now - lastStepTime > patienceMs)
        {
            giveUp();
        }
    }

    void giveUp()
    {
        ADD_FAILURE() << "Step " << next + 1 << " of the script never came about.";
        hasGivenUp = true;
        endQuestion();
    }

    /** Whatever is open within the question goes first, each at a tick of its own. */
    static void endQuestion()
    {
        if (auto* open = juce::Component::getCurrentlyModalComponent())
            open->exitModalState (0);
    }

    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    juce::uint32 lastStepTime = juce::Time::getMillisecondCounter();
    bool hasGivenUp = false;
};

TEST (Chooser, GivesItsNameBoxTheKeyboardAndTabLeadsFromItsListEitherWay)
{
    juce::Component::SafePointer<juce::FileChooserDialogBox> dialog;
    juce::TextEditor* nameBox = nullptr;
    juce::FileListComponent* list = nullptr;
    const auto focused = [] { return juce::Component::getCurrentlyFocusedComponent(); };

    const auto pressTabInTheList = [&] (juce::ModifierKeys modifiers)
    {
        list->grabKeyboardFocus();
        EXPECT_EQ (focused(), list);
        dialog->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::tabKey, modifiers, 0));
        return true;
    };

    const Script script (
        { [&]
          {
              dialog = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
              nameBox = dialog != nullptr
                            ? findInside<juce::TextEditor> (*dialog, [] (auto& box) { return box.isShowing(); })
                            : nullptr;
              list = dialog != nullptr ? findInside<juce::FileListComponent> (*dialog) : nullptr;

              // Once the window manager has given the dialog the focus.
              return nameBox != nullptr && list != nullptr && dialog->getPeer()->isFocused() && focused() == nameBox;
          },
          [&] { return pressTabInTheList ({}); },
          [&]
          {
              EXPECT_EQ (focused(), nameBox);
              return pressTabInTheList (juce::ModifierKeys::shiftModifier);
          },
          [&]
          {
              EXPECT_TRUE (focused() != list && focused() != nameBox && dialog->isParentOf (focused()));
              dialog->exitModalState (0);
              return true;
          } });

    Dialogs::chooseFileToSave ("save", Scratch::file ("folder"), "*.xml");
}

} // namespace
} // namespace vrnx::test
#endif
