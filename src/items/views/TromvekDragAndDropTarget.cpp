#include "items/views/TromvekDragAndDropTarget.h"

#include "items/views/DragDescriptions.h"

namespace vrnx
{

namespace
{
bool isOfKind (const juce::DragAndDropTarget::SourceDetails& details, juce::StringRef description)
{
    return details.description.toString().equalsIgnoreCase (description);
}
} // namespace

TromvekDragAndDropTarget::TromvekDragAndDropTarget (juce::Component* ownerComponent)
{
    dropOwner = ownerComponent;

    if (dropOwner != nullptr)
        dropOwner->addComponentListener (this);
}

TromvekDragAndDropTarget::~TromvekDragAndDropTarget()
{
    if (dropOwner != nullptr)
        dropOwner->removeComponentListener (this);
}

void TromvekDragAndDropTarget::registerWithContainer (AudioDragAndDropContainer* container)
{
    setContainer (container != nullptr ? container : AudioDragAndDropContainer::findContainerFor (dropOwner));
}

bool TromvekDragAndDropTarget::isInterestedInObject (TromvekTreeItemDragAndDropComponent& drag)
{
    auto* handler = dynamic_cast<TaggedItemHandler*> (this);
    return handler != nullptr && drag.hasItemFor (*handler);
}

bool TromvekDragAndDropTarget::isInterestedInDragSource (const SourceDetails& details)
{
    auto* drag = TromvekTreeItemDragAndDropComponent::getInstance();

    if (isOfKind (details, DragDescriptions::dragSource) || dropOwner == drag)
        return isInterestedInObject (*drag);

    return (isOfKind (details, DragDescriptions::treeItem) && acceptsTreeItems())
           || (isOfKind (details, DragDescriptions::chainElement) && acceptsChainElements());
}

void TromvekDragAndDropTarget::itemDropped (const SourceDetails& details)
{
    auto* drag = TromvekTreeItemDragAndDropComponent::getInstance();
    drag->setHistory (VRNXHistory::findForComponent (dropOwner));

    // Before the drop, which the target may not outlive.
    setDragHovering (false);

    if (isOfKind (details, DragDescriptions::dragSource) || isOfKind (details, DragDescriptions::treeItem))
        objectDropped (details.localPosition.x, details.localPosition.y, *drag);
    else
        AudioDragAndDropTarget::itemDropped (details);

    if (auto* dropped = TromvekTreeItemDragAndDropComponent::getInstanceWithoutCreating())
        dropped->notifyDropped();
}

void TromvekDragAndDropTarget::clearDropHighlight()
{
    AudioDragAndDropTarget::clearDropHighlight();
    repaintOwner();
}

void TromvekDragAndDropTarget::setDragHovering (bool isHovering)
{
    dragHovering = isHovering;
    repaintOwner();
}

void TromvekDragAndDropTarget::repaintOwner()
{
    if (dropOwner != nullptr)
        dropOwner->repaint();
}

} // namespace vrnx
