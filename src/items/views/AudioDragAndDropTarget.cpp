#include "items/views/AudioDragAndDropTarget.h"

#include "items/views/DragDescriptions.h"
#include "ui/look/VindleLook.h"

namespace vrnx
{

namespace
{
constexpr float hoveringAlpha = 0.333f;
constexpr float waitingAlpha = 0.666f;

/** Negative for a very small target, so that its highlight can still be seen. */
float getHighlightInset (float length)
{
    return std::trunc (std::min (2.0f, length - 4.0f));
}
} // namespace

AudioDragAndDropTarget::~AudioDragAndDropTarget()
{
    setContainer (nullptr);
}

void AudioDragAndDropTarget::setContainer (AudioDragAndDropContainer* newContainer)
{
    if (dragContainer != nullptr)
        dragContainer->dropTargets.removeAllInstancesOf (this);

    // Only the container that lit the target would have switched it off.
    if (newContainer == nullptr || dragContainer != newContainer)
        dropHighlighted = false;

    dragContainer = newContainer;

    if (dragContainer != nullptr)
        dragContainer->dropTargets.add (this);
}

void AudioDragAndDropTarget::paintDropHighlight (juce::Graphics& g, juce::Rectangle<float> area) const
{
    if (! dropHighlighted)
        return;

    g.setColour (colours::accentBlue.withAlpha (dragHovering ? hoveringAlpha : waitingAlpha));
    g.fillRoundedRectangle (area.reduced (getHighlightInset (area.getWidth()), getHighlightInset (area.getHeight())),
                            VindleLook::getCornerSize());
}

bool AudioDragAndDropTarget::isInterestedInDragSource (const SourceDetails& details)
{
    const auto description = details.description.toString();

    // Files differ from one drag to the next.
    if (description != lastDescription || description == DragDescriptions::browserFiles)
    {
        lastDescription = description;
        lastAnswer = acceptsDescription (description);
    }

    return lastAnswer;
}

bool AudioDragAndDropTarget::acceptsDescription (const juce::String& description)
{
    if (description == DragDescriptions::browserFiles)
        return (acceptsBrowserFiles() || acceptsChainElements())
               && isInterestedInFileDrag (TromvekTreeItemDragAndDropComponent::getInstance()->getFileNames());

    return description == DragDescriptions::chainElement && acceptsChainElements();
}

void AudioDragAndDropTarget::itemDropped (const SourceDetails& details)
{
    if (details.description.toString() == DragDescriptions::object)
        dropHighlighted = false;
}

void AudioDragAndDropTarget::filesDropped (const juce::StringArray& files, int x, int y)
{
    auto* drag = TromvekTreeItemDragAndDropComponent::getClearedInstance();
    drag->addFilesFromSystem (files);

    // The history of the drag before may be that of another plug-in instance.
    drag->setHistory (VRNXHistory::findForComponent (dropOwner));
    objectDropped (x, y, *drag);
}

} // namespace vrnx
