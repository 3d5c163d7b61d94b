#pragma once

#include "frame/BorrowedMessageThread.h"

#include <optional>

namespace vrnx
{

/** Keeps the saving and restoring of one instance, on whatever threads the host chooses, apart from each other and
    from the editor.

    The order of locks is: the message thread, this gate, JUCE's callback lock, the frame's audio lock.
*/
class StateGate
{
public:
    /** Held while the state is saved or restored. It borrows the message thread if an editor is open. */
    class Access
    {
    public:
        explicit Access (StateGate&);
        ~Access();

        /** True if an editor is open and its thread could not be had. Then only the audio lock keeps its edits out. */
        bool isEditorRunning() const { return messageThread.has_value() && ! messageThread->wasGained(); }

    private:
        StateGate& gate;
        std::optional<BorrowedMessageThread> messageThread;

        JUCE_DECLARE_NON_COPYABLE (Access)
    };

    /** Held by an editor for all its life. Taking it waits for a save or a restore that is under way. */
    class OpenEditor
    {
    public:
        explicit OpenEditor (StateGate&);
        ~OpenEditor();

    private:
        StateGate& gate;

        JUCE_DECLARE_NON_COPYABLE (OpenEditor)
    };

private:
    juce::CriticalSection lock;
    int numOpenEditors = 0;
};

} // namespace vrnx
