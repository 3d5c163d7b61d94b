#pragma once

#include "instrument/resources/AudioPart.h"
#include "instrument/views/AudioLoopGUI.h"
#include "items/views/TromvekDragAndDropTarget.h"

namespace vrnx
{

/** The waveform of an audio part. It loads a sample from its right-click menu or from a drop, as one undo step.

    It also brings up the panel of missing files, as soon as there are any and it lies inside an editor.
*/
class AudioPartGUI : public juce::Component,
                     public TromvekDragAndDropTarget,
                     private juce::ChangeListener
{
public:
    /** The part may be null, and may die first. */
    explicit AudioPartGUI (AudioPart*);
    ~AudioPartGUI() override;

    void resized() override { waveform.setBounds (getLocalBounds()); }
    void parentHierarchyChanged() override { update(); }
    void mouseUp (const juce::MouseEvent&) override;

    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) override;
    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent&) override;

private:
    static constexpr int loadSampleItem = 1;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { update(); }

    void update();
    void showMenu();
    void load (const juce::File&);

    juce::WeakReference<AudioPart> part;
    AudioLoopGUI waveform { nullptr };
};

} // namespace vrnx
