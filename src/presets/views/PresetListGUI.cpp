/*
 * Turns clicks, menu choices, drags and drops on the preset bar into calls on a preset list, and
 * shows the list's current preset in return. Loads first begin a history transaction, so that undo
 * takes them back as one step. The display isn't updated by the loading code itself: the list's
 * change message leads to refresh, which sets the name, its alpha and the arrows. The list is held
 * weakly, so it is tested for null on entry and again after a menu or file dialog.
 */
#include "presets/views/PresetListGUI.h"

#include "core/LockSource.h"
#include "core/VRNXHistory.h"
#include "frame/Translate.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "ui/Dialogs.h"
#include "ui/look/SVGIcon.h"
#include "ui/look/VindleLook.h"

namespace vrnx
{

namespace
{
// The snapshot comes by value because the comparison strips an attribute from it; the one in the
// list must keep its time, which is its menu text.
bool holdsSameSettings (Preset snapshot, const Preset* preset)
{
    if (preset == nullptr)
        return false;

    // With the time left in, a snapshot would differ from a preset that has no such attribute,
    // even with equal settings.
    snapshot.removeAttribute (Preset::timeAttribute);
    return snapshot.isEquivalentTo (*preset);
}
} // namespace

PresetListGUI::PresetListGUI (PresetListBase& listToShow, PresetListListener* listenerToAdd)
    : TromvekDragAndDropTarget (this),
      list (&listToShow),
      extraListener (listenerToAdd)
{
    if (extraListener != nullptr)
        list->addListener (extraListener);

    addButton (nextButton, "next");
    addButton (previousButton, "prev");
    addButton (loadButton, "load");
    addButton (saveButton, "save");
    addButton (nameButton, "choose");
    addButton (snapshotButton, "snapshot");

    // Clicks and drags on these two buttons also reach the bar's own mouseUp and mouseDrag. The
    // name can thus be dragged as the preset, and the snapshot button can tell left, right and Alt
    // apart.
    nameButton.addMouseListener (this, true);
    snapshotButton.addMouseListener (this, true);

    list->addChangeListener (this);
    refresh();
}

PresetListGUI::~PresetListGUI()
{
    // The list may outlive the bar and keeps plain pointers to its listeners, so both must be
    // taken out here. If it went first, the weak reference is null.
    if (list != nullptr)
    {
        list->removeChangeListener (this);
        list->removeListener (extraListener);
    }
}

void PresetListGUI::addButton (juce::Button& button, const juce::String& helpKey)
{
    button.setTooltip (Translate::translate ("PresetList", helpKey));
    button.addListener (this);
    addAndMakeVisible (button);
}

void PresetListGUI::refresh()
{
    if (list == nullptr)
        return;

    juce::File currentFile;

    {
        // A host's save may be reading the list meanwhile, on another thread.
        const juce::ScopedLock guard (LockSource::findLockFor (this));
        currentFile = list->getCurrentFile();
        nameButton.setButtonText (list->getCurrentPresetName());
    }

    // The comparison may read the current file once, and other instances may have saved or deleted presets beside it.
    // Reading files takes milliseconds or more, which the audio must not wait for, so it happens outside the lock.
    nameButton.setAlpha (list->isCurrentPresetUnchanged() ? 1.0f : changedAlpha);
    refreshArrows (currentFile);
}

// Takes the file that refresh copied under the lock, so the folders can be read after the lock has
// been released.
void PresetListGUI::refreshArrows (const juce::File& currentFile)
{
    const auto neighbours = list->getNeighboursOf (currentFile);
    nextButton.setEnabledLook (neighbours.next != juce::File());
    previousButton.setEnabledLook (neighbours.previous != juce::File());
}

void PresetListGUI::paint (juce::Graphics& g)
{
    VindleLook::fillRoundedArea (g, getLocalBounds());
}

void PresetListGUI::paintOverChildren (juce::Graphics& g)
{
    // The buttons cover the whole bar, so a highlight drawn in paint would be hidden beneath them.
    paintDropHighlight (g, getLocalBounds().toFloat());
}

void PresetListGUI::resized()
{
    // The icon buttons are squares as wide as the bar is high, and the name gets the rest. In a
    // bar of 300 by 20, previous and load start at 0 and 20, next, save and snapshot at 280, 260
    // and 240, which leaves 40 to 240 for the name.
    auto area = getLocalBounds();

    for (auto* button : { &previousButton, &loadButton })
        button->setBounds (area.removeFromLeft (getHeight()));

    for (auto* button : { &nextButton, &saveButton, &snapshotButton })
        button->setBounds (area.removeFromRight (getHeight()));

    nameButton.setBounds (area);
}

//==============================================================================
VRNXHistory* PresetListGUI::beginPresetChange()
{
    return VRNXHistory::beginTransactionFor ("change preset", this);
}

// The snapshot button has no branch here, since mouseUp handles it.
void PresetListGUI::buttonClicked (juce::Button* button)
{
    if (list == nullptr)
        return;

    if (button == &loadButton)
        openFile();
    else if (button == &saveButton)
        list->savePresetAs();
    else if (button == &nextButton)
        list->loadNextPreset (beginPresetChange());
    else if (button == &previousButton)
        list->loadPreviousPreset (beginPresetChange());
    else if (button == &nameButton)
        showPresetMenu();
}

void PresetListGUI::showPresetMenu()
{
    const SafePointer<Component> self (this);
    list->showPresetMenu (beginPresetChange());

    // The menu has shown the folders as they are now, which other instances may have added to.
    if (self != nullptr && list != nullptr)
        refresh();
}

void PresetListGUI::openFile()
{
    const SafePointer<Component> self (this);
    const auto file = list->chooseFileToOpen();

    // Leaving before the transaction begins means that a file the list would refuse adds no step
    // to the history.
    if (self == nullptr || list == nullptr || ! list->canLoad (file))
        return;

    beginPresetChange();
    auto change = std::make_unique<PresetListBase::UndoablePresetChange> (*list, file);

    // Without undoable loading, the change is performed directly and deleted on return, so no undo
    // action for it remains.
    if (list->isUndoableLoading())
        VRNXHistory::performFor (std::move (change), this);
    else
        change->perform();
}

//==============================================================================
void PresetListGUI::mouseUp (const juce::MouseEvent& event)
{
    // The name button's events arrive here too, and must not take a snapshot.
    if (list == nullptr || event.originalComponent != &snapshotButton)
        return;

    if (event.mods.isRightButtonDown())
        showSnapshotMenu (event.mods.isAltDown());
    else if (! event.mouseWasDraggedSinceMouseDown())
        list->takeSnapshot();
}

juce::PopupMenu PresetListGUI::createSnapshotMenu (bool forDeleting) const
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));
    const auto& snapshots = list->getSnapshots();
    juce::PopupMenu menu;

    // Counts down to put the newest on top. Ids are the index plus one, as a popup menu reserves 0
    // for no choice: three snapshots get 3, 2, 1, and result 3 leads back to index 2. The tick
    // marks those that equal the current preset.
    for (int i = snapshots.size(); --i >= 0;)
        menu.addItem (i + 1, snapshots[i]->getStringAttribute (Preset::timeAttribute), true,
                      holdsSameSettings (*snapshots[i], list->getCurrentPreset()),
                      SVGIcon::getInstance()->createIconDrawable (forDeleting ? "delete" : "snapshot", false));

    return menu;
}

void PresetListGUI::showSnapshotMenu (bool forDeleting)
{
    const SafePointer<Component> self (this);
    const auto result = Dialogs::showMenu (createSnapshotMenu (forDeleting));

    if (self == nullptr || list == nullptr || result == Dialogs::menuDismissed)
        return;

    // Deleting bypasses the history, so undo doesn't bring the snapshot back.
    if (forDeleting)
        list->getSnapshots().remove (result - 1);
    else
        list->loadSnapshot (result - 1, VRNXHistory::beginTransactionFor ("load snapshot", this));
}

//==============================================================================
void PresetListGUI::mouseDrag (const juce::MouseEvent& event)
{
    if (list == nullptr || ! event.mouseWasDraggedSinceMouseDown())
        return;

    auto* dragged = TromvekTreeItemDragAndDropComponent::getClearedInstance();
    dragged->setHistory (VRNXHistory::findForComponent (this));
    dragged->addItem (list);
    dragged->modifierKeys = event.mods;
    dragged->startDragFrom (this);
}

bool PresetListGUI::isInterestedInObject (TromvekTreeItemDragAndDropComponent& dragged)
{
    // The same type name is used to look up the file in objectDropped.
    return list != nullptr && dragged.containsTag (list->getListTypeName());
}

void PresetListGUI::objectDropped (int, int, TromvekTreeItemDragAndDropComponent& dragged)
{
    if (list != nullptr)
        list->loadPreset (list->createPreset (dragged.findFileForTag (list->getListTypeName())),
                          VRNXHistory::beginTransactionFor ("load preset", this));
}

} // namespace vrnx
