#pragma once

#include "items/views/AudioDragAndDropTarget.h"

namespace vrnx
{

/** Makes a component a target for what the TromvekTreeItemDragAndDropComponent carries.

    The component derives from it publicly, after juce::Component, and overrides isInterestedInObject and objectDropped.
    No lock is held during a drop, which may ask the user. The target follows its owner into and out of containers.
*/
class TromvekDragAndDropTarget : public AudioDragAndDropTarget,
                                 private juce::ComponentListener
{
public:
    /** Without an owner the target still takes drops, but is never highlighted and gives them no history. */
    explicit TromvekDragAndDropTarget (juce::Component* ownerComponent);
    ~TromvekDragAndDropTarget() override;

    /** Null stands for the container that the owner is in. */
    void registerWithContainer (AudioDragAndDropContainer*);

    /** By default, whether the target is also a TaggedItemHandler that can handle one of the dragged items. */
    virtual bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&);
    virtual bool acceptsTreeItems() const { return true; }

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override { setDragHovering (true); }
    void itemDragExit (const SourceDetails&) override { setDragHovering (false); }
    void itemDropped (const SourceDetails&) override;

    void showDropHighlight() override { repaintOwner(); }
    void clearDropHighlight() override;

private:
    void componentParentHierarchyChanged (juce::Component&) override { registerWithContainer (nullptr); }
    void setDragHovering (bool isHovering);
    void repaintOwner();
};

} // namespace vrnx
