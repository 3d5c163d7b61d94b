#include "items/AudioItemList.h"

#include "core/Backwards.h"
#include "core/XmlDocuments.h"
#include "items/AudioItemClient.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "ui/Dialogs.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
constexpr auto selectionTag = "selecteditems";
constexpr auto indexAttribute = "value";

constexpr int newItemId = 1;
constexpr int noItemId = 2;
constexpr int firstItemId = 3;

constexpr int moveId = 1;
constexpr int copyId = 2;

int chooseMoveOrCopy (juce::ModifierKeys keysAtStart)
{
    if (! keysAtStart.isRightButtonDown())
        return juce::ModifierKeys::getCurrentModifiers().isAltDown() ? copyId : moveId;

    juce::PopupMenu menu;
    menu.addItem (moveId, "move");
    menu.addItem (copyId, "copy");
    return Dialogs::showMenu (menu);
}
} // namespace

AudioItemList::AudioItemList (VRNXHistory* listHistory) : XmlAbleList (listHistory) {}

AudioItemList::~AudioItemList()
{
    dismissMembers();
    masterReference.clear();
    deleteAllItems();
}

void AudioItemList::prepareToPlay (double newSampleRate, int newBlockSize)
{
    preparedSampleRate = newSampleRate;
    preparedBlockSize = newBlockSize;

    for (auto* item : backwards (getItems()))
        item->prepareToPlay (newSampleRate, newBlockSize);
}

void AudioItemList::releaseResources()
{
    for (auto* item : backwards (getItems()))
        item->releaseResources();
}

void AudioItemList::insertItem (ListItem* item, int index)
{
    if (auto* audioItem = dynamic_cast<AudioItem*> (item))
        audioItem->attachToList (this);

    XmlAbleList::insertItem (item, index);
}

void AudioItemList::removeItem (ListItem* item)
{
    if (auto* audioItem = getItems()[indexOf (item)])
        audioItem->setMuteSoloSet (nullptr, false);

    XmlAbleList::removeItem (item);
    getSelection().deselect (item);
}

void AudioItemList::handleAsyncUpdate()
{
    // This changes what the audio thread plays, and a deferred call has no editor behind it that holds the lock.
    const ScopedEdit edit (getHistory());
    MuteSoloSet::handleAsyncUpdate();
}

AudioItem* AudioItemList::findItemById (const juce::Uuid& itemId) const
{
    for (auto* item : backwards (getItems()))
        if (item->getId() == itemId)
            return item;

    return nullptr;
}

void AudioItemList::ensureMinimumItems()
{
    while (getNumItems() < minimumItems)
        if (createItemFromXml (getHistory(), nullptr, XmlFlags::hostState) == nullptr)
            return;
}

AudioItem* AudioItemList::createNewItemAndInsert (VRNXHistory* recorder)
{
    const juce::WeakReference<VRNXHistory> livingRecorder (recorder);
    auto* item = createItemFromXml (recorder, nullptr, XmlFlags::hostState);
    const ScopedEdit edit (livingRecorder);

    if (item != nullptr)
        item->itemCreated();
    else if (livingRecorder != nullptr)
        livingRecorder->undoCurrentTransactionOnly();

    return item;
}

void AudioItemList::removeUnusedItems (VRNXHistory* recorder)
{
    getSelection().deselectAll();
    currentClient = nullptr;

    for (auto* item : backwards (copyOfItems()))
    {
        if (! item->isRemovable())
            continue;

        if (recorder != nullptr)
        {
            item->removeToTrash (true, recorder);
        }
        else
        {
            const std::unique_ptr<AudioItem> removed (item);
            removed->moveToList (nullptr, ListItem::endOfList, false, nullptr);
        }
    }
}

void AudioItemList::duplicateAllInto (AudioItemList* target, VRNXHistory* recorder)
{
    for (auto* item : copyOfItems())
        item->duplicateInto (target, recorder);
}

void AudioItemList::swapItemsWith (AudioItemList& other, VRNXHistory* recorder)
{
    const auto theirs = other.copyOfItems();

    for (auto* item : backwards (copyOfItems()))
        item->moveToList (&other, ListItem::endOfList, recorder != nullptr, recorder);

    for (auto* item : theirs)
        item->moveToList (this, ListItem::endOfList, recorder != nullptr, recorder);
}

juce::Array<AudioItem*> AudioItemList::getSelectedItems() const
{
    juce::Array<AudioItem*> selected;

    for (auto* item : getSelection().getItemArray())
        if (auto* audioItem = dynamic_cast<AudioItem*> (item))
            selected.add (audioItem);

    return selected;
}

void AudioItemList::selectClientItem (AudioItemClient* client)
{
    currentClient = client;
    getSelection().changed();

    if (auto* item = client != nullptr ? client->getItem() : nullptr)
        getSelection().selectOnly (item);
    else
        getSelection().deselectAll();
}

AudioItemClient* AudioItemList::getCurrentClient() const
{
    return currentClient;
}

void AudioItemList::removeSelectedItems (VRNXHistory* recorder, const juce::String& transactionName)
{
    const ScopedEdit edit (recorder, transactionName);

    for (auto* item : backwards (getSelectedItems()))
        if (item->isRemovable())
            item->removeToTrash (recorder != nullptr, recorder);
}

void AudioItemList::duplicateSelectedItems (VRNXHistory* recorder, const juce::String& transactionName)
{
    const ScopedEdit edit (recorder, transactionName);
    const auto originals = getSelectedItems();

    for (auto* item : backwards (originals))
        item->duplicateInto (this, recorder);

    getSelection().deselectAll();

    for (auto* item : originals)
        getSelection().addToSelection (item);
}

void AudioItemList::muteSelectedItems (bool shouldBeMuted)
{
    for (auto* item : getSelectedItems())
        item->setMuted (shouldBeMuted, false);
}

void AudioItemList::soloSelectedItems (bool shouldBeSoloed)
{
    for (auto* item : getSelectedItems())
        item->setSoloed (shouldBeSoloed, false);
}

AudioItem* AudioItemList::showItemMenu (AudioItem* current)
{
    juce::PopupMenu menu;

    for (auto* item : backwards (getItems()))
        menu.addItem (firstItemId + indexOf (item), item->getName(), true, item == current);

    if (minimumItems == 0)
        menu.addItem (noItemId, "none", true, current == nullptr);

    menu.addSeparator();
    menu.addItem (newItemId, "new");

    const juce::WeakReference<AudioItemList> self (this);
    const juce::WeakReference<AudioItem> livingCurrent (current);
    const auto result = Dialogs::showMenu (menu);

    if (self == nullptr || result == Dialogs::menuDismissed)
        return livingCurrent;

    return result == newItemId ? createItemFromXml (nullptr, nullptr, XmlFlags::hostState)
                               : getItems()[result - firstItemId];
}

bool AudioItemList::isInterestedInObject (TromvekTreeItemDragAndDropComponent& drag)
{
    return drag.hasItemFor (*this);
}

void AudioItemList::loadPresetItems (int, int, TromvekTreeItemDragAndDropComponent& drag)
{
    for (const auto* tagged : backwards (drag.getTaggedItems()))
    {
        if (! tagged->getTag().equalsIgnoreCase (getItemTypeName()))
            continue;

        if (const auto preset = readXmlFile (tagged->getFile()))
        {
            const ScopedEdit edit (getHistory(), "load preset");
            createItemFromXml (drag.getHistory(), preset.get(), XmlFlags::preset);
        }
    }
}

AudioItem* AudioItemList::findDraggedItem (TromvekTreeItemDragAndDropComponent& drag) const
{
    auto* item = drag.getLastAudioItem();
    return item != nullptr && canHold (*item) ? item : nullptr;
}

void AudioItemList::takeDrop (int x, int y, TromvekTreeItemDragAndDropComponent& drag)
{
    const juce::WeakReference<AudioItemList> self (this);

    if (auto* item = findDraggedItem (drag))
        moveOrCopyHere (*item, drag);
    else
        loadPresetItems (x, y, drag);

    if (self != nullptr)
        handleAsyncUpdate();
}

void AudioItemList::moveOrCopyHere (AudioItem& item, TromvekTreeItemDragAndDropComponent& drag)
{
    const juce::WeakReference<AudioItemList> self (this);
    const juce::WeakReference<AudioItem> livingItem (&item);
    const auto choice = chooseMoveOrCopy (drag.modifierKeys);

    if (self == nullptr || livingItem == nullptr || choice == Dialogs::menuDismissed)
        return;

    // An item outside a list has an owner that will delete it, so it can only be copied.
    if (choice == moveId && item.ListItem::getOwnerList() == nullptr)
        return;

    auto* recorder = drag.getHistory();
    const ScopedEdit edit (recorder, choice == moveId ? "move" : "copy");

    if (choice == moveId)
        item.moveToList (this, ListItem::endOfList, recorder != nullptr, recorder);
    else
        item.duplicateInto (this, recorder);
}

bool AudioItemList::isItemElement (const juce::XmlElement& element) const
{
    return ! element.isTextElement() && ! hasTag (element, selectionTag);
}

void AudioItemList::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    auto* recorder = VRNXHistory::from (undo);
    removeUnusedItems (recorder);

    for (const auto* child : element.getChildIterator())
        if (isItemElement (*child))
            createItemFromXml (recorder, child, flags);

    if (const auto* stored = findChild (element, selectionTag))
        readSelection (*stored, flags);

    handleAsyncUpdate();
    sendChangeMessage();
}

void AudioItemList::readSelection (const juce::XmlElement& stored, int flags)
{
    getSelection().deselectAll();

    if (flags == XmlFlags::hostState)
        for (const auto* child : stored.getChildIterator())
            if (auto* item = getItem (child->getIntAttribute (indexAttribute)))
                getSelection().addToSelection (item);
}

void AudioItemList::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isRowSelected)
{
    const auto* item = getItems()[row];

    if (item == nullptr)
        return;

    if (isRowSelected)
        g.fillAll (colours::accentBlue);

    g.drawText (juce::String (row) + " " + item->getName(), 0, 0, width, height, juce::Justification::left, true);
}

juce::Component* AudioItemList::refreshComponentForRow (int row, bool, juce::Component* existing)
{
    // A row that has lost its item must not go on showing it.
    const std::unique_ptr<juce::Component> replaced (existing);
    auto* item = getItems()[row];
    return item != nullptr ? item->createComponent().release() : nullptr;
}

void AudioItemList::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    if (auto* item = getItems()[row]; item != nullptr && event.mods.isRightButtonDown())
        item->showItemMenu (event.originalComponent);
}

void AudioItemList::selectedRowsChanged (int lastRow)
{
    if (auto* item = getItems()[lastRow])
        selectItem (item);
}

void AudioItemList::deleteKeyPressed (int lastRow)
{
    auto* item = getItems()[lastRow];
    auto* recorder = getHistory();

    if (item == nullptr || recorder == nullptr || ! item->isRemovable())
        return;

    const ScopedEdit edit (recorder, "remove");
    item->removeToTrash (true, recorder);
}

} // namespace vrnx
