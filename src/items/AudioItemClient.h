#pragma once

#include "items/AudioItemList.h"

namespace vrnx
{

/** A stored reference to one item of a list. The item knows its clients, so that deleting it, and undo, reach them.

    The object that refers owns the client. Where an operation takes a history, null makes the change without undo.
    Message thread only.
*/
class AudioItemClient : public virtual XmlAble
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void clientItemChanged (AudioItemClient&, AudioItem* newItem) = 0;
    };

    /** The display item is the one whose row stands for the client. */
    AudioItemClient (AudioItemList* listToChooseFrom, AudioItem* itemToDisplay, const juce::String& prefix);
    ~AudioItemClient() override;

    AudioItem* getItem() const { return item; }
    AudioItemList* getList() const { return list; }
    bool isOnlyClient() const { return item != nullptr && item->hasOnlyClient (this); }

    virtual void setItem (AudioItem*, VRNXHistory*);
    virtual void setItemNow (AudioItem*);

    /** For the item's destructor to call. */
    void itemDeleted();

    /** Without an item, takes the list's first, after filling the list up to its minimum. */
    AudioItem* ensureItem();

    /** Appends a blank item to the list, and takes it. */
    void createNewItem (VRNXHistory*);

    /** A row for the display item. */
    std::unique_ptr<juce::Component> createComponent() const;

    /** Offers the list's items, none, and a new one. */
    void showChooserMenu (VRNXHistory*);

    /** Offers to change, clone and clear items. Without the menu, clones the current one. */
    void showItemMenu (bool withMenu, VRNXHistory*);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** The element holds the item's identity, for a state to find it again, and a copy, for a preset to bring along. */
    juce::String getStaticTypeName() const override { return "AudioItemClient"; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

protected:
    virtual void itemChanged() {}
    virtual const juce::XmlElement* getItemElement (const juce::XmlElement& element) const
    {
        return element.getFirstChildElement();
    }

private:
    void addItemEntries (juce::PopupMenu&, int firstId, bool includingHidden) const;
    juce::PopupMenu createItemMenu() const;
    void handleItemMenuResult (int result, VRNXHistory*);
    int ask (const juce::PopupMenu&, VRNXHistory*);
    void takeCopyOf (AudioItem*, VRNXHistory*);
    void trashUnusedItems (VRNXHistory*);

    juce::WeakReference<AudioItemList> list;
    juce::WeakReference<AudioItem> item, displayItem;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioItemClient)
};

/** The undo step of AudioItemClient::setItem. */
class AudioItemClientItemChangeAction : public juce::UndoableAction
{
public:
    AudioItemClientItemChangeAction (AudioItemClient& toChange, AudioItem* item)
        : client (&toChange),
          oldItem (toChange.getItem()),
          newItem (item)
    {
    }

    bool perform() override { return apply (newItem); }
    bool undo() override { return apply (oldItem); }

private:
    bool apply (AudioItem*);

    juce::WeakReference<AudioItemClient> client;
    juce::WeakReference<AudioItem> oldItem, newItem;
};

} // namespace vrnx
