/*
 * Ends nested message loops by counting dismissals. A question notes the count when it opens, and
 * waitUntil stops once the count has moved on: one opened at 2 ends when dismissAll makes it 3,
 * while one opened afterwards starts from 3.
 */
#include "ui/OpenQuestion.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

namespace
{
constexpr int answerPollingMs = 20;

struct LoadedCode
{
    juce::DynamicLibrary ownBinary {
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName()
    };
    // Destroyed before ownBinary, being declared after it, so JUCE shuts down while the library is
    // still held.
    juce::ScopedJuceInitialiser_GUI library;
};

std::atomic<int> numOpenQuestions { 0 }, numDismissals { 0 };

/** Never freed at exit: by then Windows has killed the threads that JUCE's shutdown would wait for. */
std::atomic<LoadedCode*> keptCode { nullptr };
} // namespace

OpenQuestion::OpenQuestion() : earlierDismissals (numDismissals)
{
    ++numOpenQuestions;
}

OpenQuestion::~OpenQuestion()
{
    --numOpenQuestions;
}

void OpenQuestion::waitUntil (const std::function<bool()>& isAnswered) const
{
    while (! isAnswered() && numDismissals == earlierDismissals)
        if (! juce::MessageManager::getInstance()->runDispatchLoopUntil (answerPollingMs))
            return;
}

void OpenQuestion::dismissAll()
{
    if (numOpenQuestions == 0)
        return;

    ++numDismissals;
    juce::PopupMenu::dismissAllActiveMenus();
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
}

void OpenQuestion::instanceIsBeingDeleted()
{
    if (numOpenQuestions == 0)
        return;

    dismissAll();
    // The new hold is taken before the old one is deleted, so there is no gap between them.
    delete keptCode.exchange (new LoadedCode);
}

void OpenQuestion::instanceWasCreated()
{
    if (numOpenQuestions == 0)
        delete keptCode.exchange (nullptr);
}

} // namespace vrnx
