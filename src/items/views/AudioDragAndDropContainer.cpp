#include "items/views/AudioDragAndDropContainer.h"

#include "core/Backwards.h"
#include "items/views/AudioDragAndDropTarget.h"
#include "items/views/DragDescriptions.h"

namespace vrnx
{

AudioDragAndDropContainer* AudioDragAndDropContainer::findContainerFor (juce::Component* component)
{
    AudioDragAndDropContainer* outermost = nullptr;

    for (; component != nullptr; component = component->getParentComponent())
        if (auto* container = dynamic_cast<AudioDragAndDropContainer*> (component))
            outermost = container;

    return outermost;
}

void AudioDragAndDropContainer::startDrag (const juce::String& description,
                                           juce::Component& source,
                                           const juce::Image& image,
                                           bool allowExternalDrags,
                                           const juce::Point<int>* imageOffset)
{
    startTimer (pollIntervalMs);

    if (! isDragAndDropActive())
    {
        showCursor (juce::MouseCursor::DraggingHandCursor);
        highlightTargets ({ description, &source, {} });
    }

    // JUCE can only follow a press that it has seen itself. Without one, the timer ends the drag.
    if (juce::Desktop::getInstance().getNumDraggingMouseSources() > 0)
        startDragging (description, &source, juce::ScaledImage (image), allowExternalDrags, imageOffset);
}

void AudioDragAndDropContainer::timerCallback()
{
    if (isDragAndDropActive())
        return;

    stopTimer();
    showCursor (juce::MouseCursor::NormalCursor);
    clearHighlights();
}

void AudioDragAndDropContainer::highlightTargets (const juce::DragAndDropTarget::SourceDetails& details)
{
    for (auto* target : backwards (dropTargets))
    {
        target->dropHighlighted = target->isInterestedInDragSource (details);

        if (target->dropHighlighted)
            target->showDropHighlight();
    }
}

void AudioDragAndDropContainer::clearHighlights()
{
    for (auto* target : backwards (dropTargets))
        if (std::exchange (target->dropHighlighted, false))
            target->clearDropHighlight();
}

void AudioDragAndDropContainer::showCursor (juce::MouseCursor::StandardCursorType cursor)
{
    if (auto* window = dynamic_cast<juce::Component*> (this))
        window->setMouseCursor (cursor);
}

bool AudioDragAndDropContainer::shouldDropFilesWhenDraggedExternally (
    const juce::DragAndDropTarget::SourceDetails& details, juce::StringArray& files, bool& canMoveFiles)
{
    if (! details.description.toString().equalsIgnoreCase (DragDescriptions::dragSource))
        return false;

    const auto* drag = TromvekTreeItemDragAndDropComponent::getInstance();
    files = drag->getFileNames();
    canMoveFiles = drag->modifierKeys.isRightButtonDown();

    // A drag without files goes on inside the program, across whatever lies in its way, and keeps its load for the
    // place where it ends: a preset on its way to another instance's window crosses the host's.
    if (files.isEmpty())
        return false;

    TromvekTreeItemDragAndDropComponent::getClearedInstance()->notifyDropped();
    return true;
}

void AudioDragAndDropContainer::fileDragEnter (const juce::StringArray& files, int, int)
{
    auto* drag = TromvekTreeItemDragAndDropComponent::getClearedInstance();
    drag->addFilesFromSystem (files);
    startDrag (DragDescriptions::dragSource, *drag, { juce::Image::ARGB, 1, 1, true }, false, nullptr);
}

} // namespace vrnx
