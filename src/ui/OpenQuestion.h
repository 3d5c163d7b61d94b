#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** Exists while one of the Dialogs waits for the user, so that the wait can be ended and outlived.

    The wait is a message loop inside a call that JUCE made, and on Windows the host runs inside that loop in turn. From
    there it may close the editor, delete the last instance and unload the library. Message thread only, except
    for the two calls about instances.
*/
class OpenQuestion
{
public:
    OpenQuestion();
    ~OpenQuestion();

    /** Runs the message loop until the condition holds or the question is dismissed. */
    void waitUntil (const std::function<bool()>& isAnswered) const;

    /** Cancels every open question. They share one thread, so none can end while a later one stays. */
    static void dismissAll();

    /** If that happens inside a question, JUCE and the library stay loaded for the calls that have yet to return. */
    static void instanceIsBeingDeleted();

    /** A new instance holds JUCE and the library itself, so what was kept can be let go. */
    static void instanceWasCreated();

private:
    const int earlierDismissals;

    JUCE_DECLARE_NON_COPYABLE (OpenQuestion)
};

} // namespace vrnx
