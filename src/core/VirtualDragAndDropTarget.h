#pragma once

namespace vrnx
{

class TromvekTreeItemDragAndDropComponent;

/** The drop interface of model objects. The component that shows the object forwards its drags here. */
class VirtualDragAndDropTarget
{
public:
    virtual ~VirtualDragAndDropTarget() = default;

    virtual bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) { return false; }
    virtual void objectDropped (int /*x*/, int /*y*/, TromvekTreeItemDragAndDropComponent&) {}
};

} // namespace vrnx
