/*
 * Keeps a waveform view in step with an audio part, and loads files into that part. Changes of the
 * part, of the list of missing files or of the component's parents lead to update(), which fetches
 * the current overview again. The menu and the drop both end in load(), which prepares the undo
 * step first and takes the lock only to perform it.
 */
#include "instrument/views/AudioPartGUI.h"

#include "core/LockSource.h"
#include "core/VRNXHistory.h"
#include "frame/AudioFormatManagerEx.h"
#include "instrument/resources/FolvyFileList.h"
#include "instrument/resources/LoadFileToSound.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "ui/Dialogs.h"
#include "ui/layout/LayoutSlotProvider.h"
#include "ui/zoom/PointerPosition.h"

namespace vrnx
{

namespace
{
constexpr auto loadSampleText = "load sample";

// Used both to accept a drag and to carry out the drop, so that the two agree on what can be
// loaded.
juce::StringArray getReadableFiles (const TromvekTreeItemDragAndDropComponent& dragged)
{
    return AudioFormatManagerEx::getInstance()->filterReadableFiles (dragged.getFileNames());
}
} // namespace

AudioPartGUI::AudioPartGUI (AudioPart* partToShow) : TromvekDragAndDropTarget (this), part (partToShow)
{
    addAndMakeVisible (waveform);
    setMouseCursor (juce::MouseCursor::ParentCursor);

    if (part != nullptr)
        part->addChangeListener (this);

    FolvyFileList::getInstance()->addChangeListener (this);
    // The component has no parent yet, so parentHierarchyChanged() repeats this once it has been
    // placed.
    update();
}

AudioPartGUI::~AudioPartGUI()
{
    FolvyFileList::getInstance()->removeChangeListener (this);

    if (part != nullptr)
        part->removeChangeListener (this);
}

void AudioPartGUI::update()
{
    // Without a part or without data the waveform gets null, and shows its hint instead. An
    // overview that it already shows costs nothing to pass again.
    const auto* data = part != nullptr ? part->getAudioDataPart() : nullptr;

    waveform.setOverview (data != nullptr ? data->getOverview() : nullptr);
    FolvyFileList::getInstance()->showPanel (LayoutSlotProvider::findFor (this));
}

void AudioPartGUI::mouseUp (const juce::MouseEvent& event)
{
    // Only a right click that did not move opens the menu, since LoopGUI takes a drag with the
    // right button as the choice of a range.
    if (event.mods.isRightButtonDown() && PointerPosition (event, *this).getDragOffset().isOrigin())
        showMenu();
}

void AudioPartGUI::showMenu()
{
    // The component may be deleted while the menu or the file chooser is open. The pointer then
    // reads null, so it is tested after each of them, before any member is used.
    const SafePointer<AudioPartGUI> self (this);

    juce::PopupMenu menu;
    menu.addItem (loadSampleItem, loadSampleText);

    if (Dialogs::showMenu (menu) != loadSampleItem || self == nullptr)
        return;

    const auto file = AudioFormatManagerEx::getInstance()->chooseAudioFile();

    if (self != nullptr && file.existsAsFile())
        load (file);
}

bool AudioPartGUI::isInterestedInObject (TromvekTreeItemDragAndDropComponent& dragged)
{
    return ! getReadableFiles (dragged).isEmpty();
}

void AudioPartGUI::objectDropped (int, int, TromvekTreeItemDragAndDropComponent& dragged)
{
    // Only the first readable file is loaded: if the first of three can't be read, the second is
    // taken.
    if (const auto files = getReadableFiles (dragged); ! files.isEmpty())
        load (files[0]);
}

void AudioPartGUI::load (const juce::File& file)
{
    // Making the step reads the whole file, which the audio thread should not have to wait for.
    auto step = std::make_unique<LoadFileToSound> (file, part.get());
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    // A transaction of its own keeps the load apart from earlier steps, so that one undo takes
    // back just this.
    VRNXHistory::beginTransactionFor (loadSampleText, this);
    VRNXHistory::performFor (std::move (step), this);
}

} // namespace vrnx
