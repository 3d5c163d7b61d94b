#include "items/AudioItem.h"

#include "core/Backwards.h"
#include "core/ScopedEdit.h"
#include "items/AudioItemClient.h"
#include "items/AudioItemList.h"
#include "items/views/AudioItemComp.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "ui/Dialogs.h"

namespace vrnx
{

namespace
{
constexpr auto nameAttribute = "name";

constexpr int removeId = 1;
constexpr int duplicateId = 4;
} // namespace

AudioItem::AudioItem()
{
    lockSwitch.setIconName ("lock");
}

AudioItem::~AudioItem()
{
    for (auto* client : backwards (getClients()))
        client->itemDeleted();
}

AudioItemList* AudioItem::getOwnerList() const
{
    return itemList;
}

void AudioItem::attachToList (AudioItemList* list)
{
    itemList = list;
    setMuteSoloSet (list, false);
    prepareToPlay (list->getSampleRate(), list->getBlockSize());
}

void AudioItem::setOwnerList (List* list)
{
    if (TrashList::isTrash (list))
        return;

    itemList = dynamic_cast<AudioItemList*> (list);
    reattachClients();
}

bool AudioItem::isSelected() const
{
    return itemList != nullptr && itemList->getSelection().isSelected (const_cast<AudioItem*> (this));
}

void AudioItem::setEnabled (bool shouldBeEnabled)
{
    if (std::exchange (enabled, shouldBeEnabled) != shouldBeEnabled && itemList != nullptr)
        itemList->itemEnabledChanged (this, false);
}

void AudioItem::setFlagged (bool shouldBeFlagged)
{
    flagged = shouldBeFlagged;
    sendChangeMessage();
}

void AudioItem::addClient (AudioItemClient* client)
{
    clients.addIfNotAlreadyThere (client);
    sendChangeMessage();
}

void AudioItem::removeClient (AudioItemClient* client)
{
    clients.removeAllInstancesOf (client);
    sendChangeMessage();
}

void AudioItem::detachClients (VRNXHistory* recorder)
{
    for (auto* client : backwards (getClients()))
        client->setItem (nullptr, recorder);
}

void AudioItem::reattachClients()
{
    for (auto* client : backwards (getClients()))
        client->setItem (this, getHistory());
}

AudioItem* AudioItem::duplicateInto (AudioItemList* list, VRNXHistory* recorder)
{
    auto* target = list != nullptr ? list : getOwnerList();

    if (target == nullptr)
        return nullptr;

    juce::XmlElement content (getXmlTag());
    writeXml (content, XmlFlags::preset);

    auto* copy = target->createItemFromXml (recorder, &content, XmlFlags::duplicate);

    if (copy != nullptr)
    {
        copy->renewId();
        copy->setName (getName() + " copy");
    }

    return copy;
}

std::unique_ptr<juce::Component> AudioItem::createComponent()
{
    return std::make_unique<AudioItemComp> (this);
}

bool AudioItem::isInterestedInObject (TromvekTreeItemDragAndDropComponent& drag)
{
    // A locked item cannot be replaced, so it does not light up for a preset either.
    return isRemovable() && drag.containsTag (getXmlTag());
}

void AudioItem::replaceWith (int, int, TromvekTreeItemDragAndDropComponent& drag)
{
    auto* list = getOwnerList();

    if (list == nullptr || ! isRemovable())
        return;

    // A file that cannot be read would put a blank item in this one's place.
    const auto preset = drag.parseXmlForTag (getXmlTag());

    if (preset == nullptr)
        return;

    // The newcomer joins in the same step as the item leaves, so one undo takes the whole replacement back. It is read
    // as a preset, so that it has an identity of its own even when the dropped file is a copy of an item that exists.
    // It comes first, as the list may not be able to make one, and then the item stays.
    auto* recorder = getHistory();
    const ScopedEdit edit (recorder, "replace " + getName());

    if (list->createItemFromXml (recorder, preset.get(), XmlFlags::preset) != nullptr && recorder != nullptr)
        removeToTrash (true, recorder);
}

void AudioItem::showItemMenu (juce::Component* clicked)
{
    if (itemList == nullptr)
        return;

    juce::PopupMenu menu;
    menu.addItem (removeId, "remove", isRemovable() && itemList->getNumItems() > itemList->getMinimumItems());
    menu.addItem (duplicateId, "duplicate");

    const juce::WeakReference<AudioItem> self (this);
    const juce::WeakReference<juce::Component> where (clicked);
    const auto result = Dialogs::showMenu (menu);

    if (self == nullptr || where.wasObjectDeleted())
        return;

    const juce::ScopedLock lock (findLockFor (where));

    if (result == removeId)
        removeToTrash (true, VRNXHistory::beginTransactionFor ("remove " + getName(), where));
    else if (result == duplicateId)
        duplicateInto (nullptr, VRNXHistory::beginTransactionFor ("duplicate " + getName(), where));
}

void AudioItem::writeXml (juce::XmlElement& element, int flags)
{
    MuteSoloItem::writeXml (element, flags);
    element.setAttribute (nameAttribute, getName());
    element.setAttribute (idAttribute, getId().toString());
}

void AudioItem::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    MuteSoloItem::readXml (element, flags, undo);
    setName (element.getStringAttribute (nameAttribute, getName()));

    if (XmlFlags::keepsIdentities (flags))
        setId (juce::Uuid (element.getStringAttribute (idAttribute)));

    sendChangeMessage();
}

} // namespace vrnx
