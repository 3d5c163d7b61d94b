#pragma once

#include "core/ListItem.h"
#include "core/LockSource.h"
#include "core/TaggedItemBase.h"
#include "core/XmlAbleFactoryProduct.h"
#include "items/MuteSoloItem.h"
#include "parameters/OnOffParameter.h"

namespace vrnx
{

class AudioItemClient;
class AudioItemList;

/** A list item that can be stored. */
class XmlAbleListItem : public ListItem,
                        public virtual XmlAble
{
};

/** The element of every editable list: named and storable, with mute, solo, a lock switch, and clients that refer to it.

    An AudioItemList owns it, or it is a member of the object that uses it. Message thread only.
*/
class AudioItem : public MuteSoloItem,
                  public XmlAbleListItem,
                  public TaggedItemSource,
                  public TaggedItemHandler,
                  public virtual LockSource,
                  public virtual DraggableObject,
                  public virtual XmlAbleFactoryProduct,
                  public virtual SimpleNamableObject
{
public:
    AudioItem();
    ~AudioItem() override;

    virtual void prepareToPlay (double sampleRate, int blockSize) = 0;
    virtual void releaseResources() = 0;

    /** The item list that it is in or, while it lies in the trash, that it came from. Null outside one. */
    AudioItemList* getOwnerList() const;

    /** Called by the list that takes the item: it joins the list's mute and solo set, and is prepared like the rest. */
    void attachToList (AudioItemList*);

    bool isSelected() const;

    /** A typed list counts only enabled items among its active ones. */
    virtual bool isEnabled() const { return enabled; }
    void setEnabled (bool);

    /** A flagged item was made for one owner, and goes to the trash with it. */
    bool isFlagged() const { return flagged; }
    void setFlagged (bool);

    bool isHiddenInMenus() const { return hiddenInMenus; }
    void setHiddenInMenus (bool shouldBeHidden) { hiddenInMenus = shouldBeHidden; }

    /** While it is on, the item cannot be removed, and stays when its list is read. */
    OnOffParameter& getLockSwitch() { return lockSwitch; }

    /** For AudioItemClient to call. */
    void addClient (AudioItemClient*);
    void removeClient (AudioItemClient*);

    juce::Array<AudioItemClient*> getClients() const { return clients; }
    bool hasClients() const { return ! clients.isEmpty(); }
    bool hasOnlyClient (const AudioItemClient* client) const { return clients.size() == 1 && clients[0] == client; }
    void detachClients (VRNXHistory*);
    virtual void reattachClients();

    /** Appends a copy to the given list, else to the item's own. Null if none could be made. */
    virtual AudioItem* duplicateInto (AudioItemList*, VRNXHistory*);

    /** Trashes the item, and appends one to its list that is read from the preset that was dropped on it, in one
        transaction of the item's history. A locked item stays as it is, and so does any item if no other can be made of
        the file.
    */
    void replaceWith (int x, int y, TromvekTreeItemDragAndDropComponent&);

    /** Offers to remove or to duplicate the item. */
    void showItemMenu (juce::Component* clicked);

    /** Called once on an item that a list has made at the user's request. */
    virtual void itemCreated() {}

    virtual std::unique_ptr<juce::Component> createEditor() { return createView(); }
    virtual std::unique_ptr<juce::Component> createView() { return createComponent(); }
    std::unique_ptr<juce::Component> createComponent() override;

    static constexpr auto staticTypeName = "AudioItem";
    juce::String getStaticTypeName() const override { return staticTypeName; }
    juce::String getTypeName() const override { return XmlAble::getTypeName(); }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    void setOwnerList (List*) override;
    void aboutToBeTrashed (VRNXHistory* recorder) override { detachClients (recorder); }
    void movedToTrash (bool, VRNXHistory*) override { releaseResources(); }
    bool isRemovable() const override { return ! lockSwitch.isOn(); }
    void itemMenuRequested (const juce::MouseEvent& event) override { showItemMenu (event.originalComponent); }

    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) override;
    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent& drag) override { replaceWith (x, y, drag); }

    std::unique_ptr<TaggedItemBase> createTaggedItem() override { return nullptr; }
    bool canHandle (TaggedItemBase* item) override { return item->getTag().equalsIgnoreCase (getTypeName()); }
    void handle (TaggedItemBase*) override {}

    juce::String getIconName() const override { return "star"; }
    juce::CriticalSection& getLock() override { return itemLock; }

private:
    OnOffParameter lockSwitch { "locked", false };
    juce::Array<AudioItemClient*> clients;
    bool enabled = true, flagged = false, hiddenInMenus = false;
    juce::CriticalSection itemLock;
    juce::WeakReference<AudioItemList> itemList;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioItem)
};

} // namespace vrnx
