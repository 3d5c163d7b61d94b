#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

class AudioDragAndDropTarget;

/** Mixed into a window to run the drags inside it, and to light up the targets that would take the current one.

    The targets register themselves. It may be deleted in the middle of a drag. Message thread only.
*/
class AudioDragAndDropContainer : public juce::DragAndDropContainer,
                                  public juce::FileDragAndDropTarget,
                                  private juce::Timer
{
public:
    /** The outermost container among the component and its parents, or null. */
    static AudioDragAndDropContainer* findContainerFor (juce::Component*);

    /** To be called while a mouse button is down. The description is one of the DragDescriptions. */
    void startDrag (const juce::String& description,
                    juce::Component& source,
                    const juce::Image&,
                    bool allowExternalDrags,
                    const juce::Point<int>* imageOffset);

    bool shouldDropFilesWhenDraggedExternally (const juce::DragAndDropTarget::SourceDetails&,
                                               juce::StringArray& files,
                                               bool& canMoveFiles) override;

    /** Files from the system go straight to the target under the mouse. */
    bool isInterestedInFileDrag (const juce::StringArray&) override { return false; }
    void filesDropped (const juce::StringArray&, int, int) override {}

    /** For a container that does take an interest in them: turns them into a drag of its own. */
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;

private:
    friend class AudioDragAndDropTarget;

    static constexpr int pollIntervalMs = 30;

    void timerCallback() override;
    void highlightTargets (const juce::DragAndDropTarget::SourceDetails&);
    void clearHighlights();
    void showCursor (juce::MouseCursor::StandardCursorType);

    juce::Array<AudioDragAndDropTarget*> dropTargets;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioDragAndDropContainer)
};

} // namespace vrnx
