#pragma once

#include "items/views/AudioDragAndDropContainer.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"

namespace vrnx
{

/** A place to drop things, which its container lights up while a drag that it would take is running.

    JUCE looks for targets among the components under the mouse, so a component must have this as a public base.
    Most use TromvekDragAndDropTarget. Message thread only.
*/
class AudioDragAndDropTarget : public juce::DragAndDropTarget,
                               public juce::FileDragAndDropTarget
{
public:
    ~AudioDragAndDropTarget() override;

    /** Leaves the current container for another, or for none. */
    void setContainer (AudioDragAndDropContainer*);

    /** Takes what was dropped. Files from the system arrive here too, without the target having been asked. */
    virtual void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent&) = 0;

    virtual bool acceptsFiles() const { return true; }
    virtual bool acceptsChainElements() const { return true; }
    virtual bool acceptsBrowserFiles() const { return true; }

    /** Called as a drag that the target is interested in begins, and after it has ended. */
    virtual void showDropHighlight() {}
    virtual void clearDropHighlight() { dropHighlighted = false; }

    bool isDropHighlighted() const { return dropHighlighted; }

    /** Paints nothing unless the target is highlighted. */
    void paintDropHighlight (juce::Graphics&, juce::Rectangle<float> area) const;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }
    void filesDropped (const juce::StringArray& files, int x, int y) override;

protected:
    /** The component that the target stands for, if any. It supplies the history of a drop. */
    juce::WeakReference<juce::Component> dropOwner;

    bool dragHovering = false;

private:
    friend class AudioDragAndDropContainer;

    bool acceptsDescription (const juce::String&);

    juce::WeakReference<AudioDragAndDropContainer> dragContainer;
    juce::String lastDescription;
    bool lastAnswer = false, dropHighlighted = false;
};

} // namespace vrnx
