/*
 * Holds a client's reference to one item of a list, and changes it from menus, stored XML and undo
 * steps. Changes go through setItem, which wraps them in an undoable action if there is a history,
 * and arrive in setItemNow, where the client leaves the old item, joins the new one and tells its
 * listeners. The deletion of an item comes in by itemDeleted instead. Client, list or history can
 * die while a menu is open, so they are watched through weak references and tested afterwards.
 */
#include "items/AudioItemClient.h"

#include "core/Backwards.h"
#include "items/views/AudioItemComp.h"
#include "ui/Dialogs.h"

namespace vrnx
{

namespace
{
constexpr auto referenceAttribute = "refid";

namespace ChooserMenu
{
// An item's id is this plus its index, and JUCE keeps 0 for no choice. The ids stay clear of the
// entries below for up to 999 items.
constexpr int firstItem = 1;
constexpr int none = 1000;
constexpr int newItem = 1001;
} // namespace ChooserMenu

namespace ItemMenu
{
constexpr int firstClone = 1;
// Ids from 1 clone and ids from 1000 change, so 5 clones the item at index 4 and 1004 switches to
// it. The clone range has room for 999 items.
constexpr int firstChange = 1000;
constexpr int clearUnused = 6000;
constexpr int cloneCurrent = 7000;
constexpr int none = 8000;

const char* getTransactionName (int result)
{
    if (result == clearUnused)
        return "clear unused item";

    if (result == cloneCurrent)
        return "duplicate item";

    // The id for none is above firstChange too, and so counts as a change.
    return result < firstChange ? "clone item" : "change item";
}
} // namespace ItemMenu
} // namespace

AudioItemClient::AudioItemClient (AudioItemList* listToChooseFrom, AudioItem* itemToDisplay, const juce::String& prefix)
    : list (listToChooseFrom),
      displayItem (itemToDisplay)
{
    setTagPrefix (prefix);
}

AudioItemClient::~AudioItemClient()
{
    // The item keeps plain pointers to its clients, and would call a dead one from its destructor.
    if (item != nullptr)
        item->removeClient (this);
}

void AudioItemClient::setItem (AudioItem* newItem, VRNXHistory* history)
{
    const ScopedEdit edit (history);

    // Choosing the current item again goes to setItemNow, which returns at once, so it adds no
    // undo step.
    if (history != nullptr && newItem != getItem())
        history->perform (new AudioItemClientItemChangeAction (*this, newItem));
    else
        setItemNow (newItem);
}

void AudioItemClient::setItemNow (AudioItem* newItem)
{
    if (newItem == getItem())
        return;

    if (item != nullptr)
        item->removeClient (this);

    // Set before the notifications, so that whoever calls getItem from them sees the new item.
    item = newItem;

    if (item != nullptr)
        item->addClient (this);

    itemChanged();
    listeners.call ([&] (Listener& listener) { listener.clientItemChanged (*this, newItem); });
    sendChangeMessage();
}

void AudioItemClient::itemDeleted()
{
    // This runs inside the item's destructor, when the weak reference may still point at the item,
    // so it is cleared by hand. There is no removeClient call, and listeners get the change
    // message but not clientItemChanged.
    item = nullptr;
    itemChanged();
    sendChangeMessage();
}

AudioItem* AudioItemClient::ensureItem()
{
    if (item != nullptr || list == nullptr)
        return item;

    const juce::WeakReference<AudioItemClient> self (this);
    list->ensureMinimumItems();

    // Filling the list can run other code, so both the client and the list are tested again.
    if (self == nullptr || list == nullptr)
        return nullptr;

    setItem (list->getItems().getFirst(), list->getHistory());
    return item;
}

void AudioItemClient::createNewItem (VRNXHistory* history)
{
    const juce::WeakReference<AudioItemClient> self (this);
    auto* created = list != nullptr ? list->createItemFromXml (history, nullptr, XmlFlags::hostState) : nullptr;

    // If the client died meanwhile, the new item stays in the list without it.
    if (created != nullptr && self != nullptr)
        setItem (created, history);
}

std::unique_ptr<juce::Component> AudioItemClient::createComponent() const
{
    return std::make_unique<AudioItemComp> (displayItem);
}

void AudioItemClient::addItemEntries (juce::PopupMenu& menu, int firstId, bool includingHidden) const
{
    for (auto* each : backwards (list->getItems()))
        if (includingHidden || ! each->isHiddenInMenus())
            menu.addItem (firstId + list->indexOf (each), each->getName(), true, each == getItem());
}

int AudioItemClient::ask (const juce::PopupMenu& menu, VRNXHistory* history)
{
    const juce::WeakReference<AudioItemClient> self (this);
    const juce::WeakReference<VRNXHistory> livingHistory (history);
    const auto result = Dialogs::showMenu (menu);

    // A choice counts as dismissed if there is nothing left to apply it to. A history that was
    // null from the start does not count as deleted, so changes without undo still work.
    return self != nullptr && list != nullptr && ! livingHistory.wasObjectDeleted() ? result : Dialogs::menuDismissed;
}

void AudioItemClient::showChooserMenu (VRNXHistory* history)
{
    if (list == nullptr)
        return;

    juce::PopupMenu menu;
    addItemEntries (menu, ChooserMenu::firstItem, true);
    menu.addSeparator();
    menu.addItem (ChooserMenu::none, "none", true, item == nullptr);
    menu.addSeparator();
    menu.addItem (ChooserMenu::newItem, "new");

    const auto result = ask (menu, history);

    if (result == Dialogs::menuDismissed)
        return;

    // A list may ask the user in turn what kind of item to make.
    const juce::WeakReference<AudioItemClient> self (this);
    const juce::WeakReference<VRNXHistory> livingHistory (history);
    AudioItem* chosen = nullptr;

    if (result == ChooserMenu::newItem)
        chosen = list->createItemFromXml (history, nullptr, XmlFlags::hostState);
    else if (result != ChooserMenu::none)
        chosen = list->getItems()[result - ChooserMenu::firstItem];

    // If the history has died, the weak reference gives null and the change is made without undo.
    if (self != nullptr)
        setItem (chosen, livingHistory);
}

void AudioItemClient::showItemMenu (bool withMenu, VRNXHistory* history)
{
    if (list == nullptr)
        return;

    if (! withMenu)
        takeCopyOf (item, history);
    else if (const auto result = ask (createItemMenu(), history); result != Dialogs::menuDismissed)
        handleItemMenuResult (result, history);
}

juce::PopupMenu AudioItemClient::createItemMenu() const
{
    juce::PopupMenu menu, change, clone;
    addItemEntries (change, ItemMenu::firstChange, false);
    addItemEntries (clone, ItemMenu::firstClone, false);

    menu.addItem (ItemMenu::none, "none");
    menu.addItem (ItemMenu::cloneCurrent, "clone current");
    menu.addSubMenu ("change", change);
    menu.addSubMenu ("clone", clone);
    menu.addSubMenu ("preset", {});
    menu.addItem (ItemMenu::clearUnused, "clear unused items");
    return menu;
}

void AudioItemClient::handleItemMenuResult (int result, VRNXHistory* history)
{
    // Opened before the choice is carried out, so that making a copy and taking it belong to one
    // named edit.
    const ScopedEdit edit (history, ItemMenu::getTransactionName (result));

    // The special ids must be tested before the ranges, since they also exceed firstChange: 7000
    // would otherwise be read as index 6000.
    if (result == ItemMenu::none)
        setItem (nullptr, history);
    else if (result == ItemMenu::cloneCurrent)
        takeCopyOf (item, history);
    else if (result == ItemMenu::clearUnused)
        trashUnusedItems (history);
    else if (result >= ItemMenu::firstChange)
        setItem (list->getItems()[result - ItemMenu::firstChange], history);
    else
        takeCopyOf (list->getItems()[result - ItemMenu::firstClone], history);
}

void AudioItemClient::takeCopyOf (AudioItem* original, VRNXHistory* history)
{
    // If there is no original or no copy can be made, the client keeps the item it has.
    if (auto* copy = original != nullptr ? original->duplicateInto (list, history) : nullptr)
        setItem (copy, history);
}

void AudioItemClient::trashUnusedItems (VRNXHistory* history)
{
    // Counting down keeps the remaining indices valid while items leave the list. Items that are
    // in use or locked stay.
    for (int i = list->getNumItems(); --i >= 0;)
        if (auto* each = list->getItems()[i]; each != nullptr && ! each->hasClients() && each->isRemovable())
            each->removeToTrash (true, history);
}

void AudioItemClient::writeXml (juce::XmlElement& element, int flags)
{
    // With no item nothing is written, so there is no reference for readXml to look up.
    if (item == nullptr)
        return;

    item->writeToParent (element, flags);
    element.setAttribute (referenceAttribute, item->getId().toString());
}

void AudioItemClient::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    auto* history = VRNXHistory::from (undo);
    AudioItem* chosen = nullptr;

    if (list != nullptr && element.hasAttribute (referenceAttribute))
        chosen = list->findItemById (juce::Uuid (element.getStringAttribute (referenceAttribute)));

    const auto* stored = list != nullptr ? getItemElement (element) : nullptr;

    // A state takes the existing item if its id is found, and ignores the stored copy. A preset
    // gets a new item even when the id exists. If making one fails, the item found by id, or null,
    // is what remains.
    if (stored != nullptr && (chosen == nullptr || ! XmlFlags::keepsIdentities (flags)))
    {
        if (auto* copy = list->createItemFromXml (history, stored, flags))
        {
            // The stored id may have been read along with the rest, and could belong to another
            // item.
            copy->renewId();
            chosen = copy;
        }
    }

    setItem (chosen, history);
}

bool AudioItemClientItemChangeAction::apply (AudioItem* item)
{
    // Calls setItemNow and not setItem, which would record a new step during an undo. An item that
    // has died by now arrives as null.
    if (client != nullptr)
        client->setItemNow (item);

    // JUCE's UndoManager clears its history when an undo or redo reports false, as happens here
    // once the client is gone.
    return client != nullptr;
}

} // namespace vrnx
