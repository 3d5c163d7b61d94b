/*
 * Makes a parameter slider accept modulation sources that are dragged onto it. A drop takes the
 * lock found for this component, begins an undo transaction, and leaves the connecting to the
 * slider's parameter.
 */
#include "modulation/views/ToolbarSlider.h"

#include "modulation/ModulationSource.h"

namespace vrnx
{

namespace
{
juce::Array<ModulationSource*> getSourcesLastFirst (const TromvekTreeItemDragAndDropComponent& drag)
{
    // connectSources goes through its array from the end, so this reversal makes it connect in the
    // order of the drag: A, B, C arrive as C, B, A and are connected as A, B, C.
    auto sources = drag.getObjects<ModulationSource>();
    std::reverse (sources.begin(), sources.end());
    return sources;
}
} // namespace

ToolbarSlider::ToolbarSlider (Parameter* parameter, const juce::String& labelText, bool shouldAlwaysShowValue)
    : ParameterSlider (parameter, labelText, shouldAlwaysShowValue),
      TromvekDragAndDropTarget (nullptr)
{
}

bool ToolbarSlider::isInterestedInObject (TromvekTreeItemDragAndDropComponent& drag)
{
    const auto sources = getSourcesLastFirst (drag);
    // One acceptable source is enough. On the drop, connectSources leaves out those that are
    // refused.
    return ! sources.isEmpty() && getMainParameter() != nullptr && getMainParameter()->acceptsSources (sources, false);
}

void ToolbarSlider::objectDropped (int, int, TromvekTreeItemDragAndDropComponent& drag)
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));
    auto* history = VRNXHistory::beginTransactionFor ("add modulation", this);

    if (auto* parameter = getMainParameter())
        parameter->connectSources (getSourcesLastFirst (drag), getTargetIndex(), history);
}

} // namespace vrnx
