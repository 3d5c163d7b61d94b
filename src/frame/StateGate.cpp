#include "frame/StateGate.h"

namespace vrnx
{

StateGate::Access::Access (StateGate& gateToPass) : gate (gateToPass)
{
    gate.lock.enter();

    if (gate.numOpenEditors > 0)
    {
        // The message thread may itself be on its way to this lock.
        const juce::ScopedUnlock whileWaiting (gate.lock);
        messageThread.emplace();
    }
}

StateGate::Access::~Access()
{
    gate.lock.exit();
}

StateGate::OpenEditor::OpenEditor (StateGate& gateToTell) : gate (gateToTell)
{
    const juce::ScopedLock guard (gate.lock);
    ++gate.numOpenEditors;
}

StateGate::OpenEditor::~OpenEditor()
{
    const juce::ScopedLock guard (gate.lock);
    --gate.numOpenEditors;
}

} // namespace vrnx
