#pragma once

#include "items/views/TromvekDragAndDropTarget.h"
#include "presets/PresetListBase.h"
#include "ui/look/IconButton.h"

namespace vrnx
{

/** The preset bar: shows the current preset of a list, and lets the user step, choose, open, save and take snapshots.

    Every load is one transaction of the history above the bar. Does nothing once the list is gone.
*/
class PresetListGUI : public juce::Component,
                      public TromvekDragAndDropTarget,
                      private juce::Button::Listener,
                      private juce::ChangeListener
{
public:
    /** The extra listener hears the list for as long as the bar exists. */
    explicit PresetListGUI (PresetListBase&, PresetListListener* extraListener = nullptr);
    ~PresetListGUI() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) override;
    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent&) override;

private:
    static constexpr float changedAlpha = 0.5f;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }
    void buttonClicked (juce::Button*) override;

    void addButton (juce::Button&, const juce::String& helpKey);
    void refresh();
    void refreshArrows (const juce::File& currentFile);
    VRNXHistory* beginPresetChange();
    void showPresetMenu();
    void openFile();
    juce::PopupMenu createSnapshotMenu (bool forDeleting) const;
    void showSnapshotMenu (bool forDeleting);

    juce::WeakReference<PresetListBase> list;
    PresetListListener* const extraListener;

    IconButton snapshotButton { "snapshot" }, loadButton { "load" }, saveButton { "save" };
    IconButton nextButton { "right" }, previousButton { "left" };
    juce::TextButton nameButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetListGUI)
};

} // namespace vrnx
