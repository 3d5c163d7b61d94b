#pragma once

#include "items/AudioItem.h"
#include "items/XmlAbleList.h"

namespace vrnx
{

/** An owning, storable list of AudioItems, which resolves their mute and solo and prepares them for playing.

    A subclass says how an item is made; most derive from TypedAudioItemList. Where an operation takes a history, null
    makes the change without undo. Message thread only.
*/
class AudioItemList : public MuteSoloSet,
                      public XmlAbleList<AudioItem>,
                      public TaggedItemHandler
{
public:
    explicit AudioItemList (VRNXHistory*);
    ~AudioItemList() override;

    /** Items that come later are prepared with the same values. */
    virtual void prepareToPlay (double newSampleRate, int newBlockSize);
    virtual void releaseResources();
    double getSampleRate() const { return preparedSampleRate; }
    int getBlockSize() const { return preparedBlockSize; }

    /** The tag of the presets that can be dropped on the list. */
    virtual juce::String getItemTypeName() const { return "audioitem"; }

    virtual AudioItem* findItemById (const juce::Uuid&) const;

    /** The first item of a list that must not be empty; otherwise null. */
    virtual AudioItem* getDefaultItem() const { return minimumItems > 0 ? getItems().getFirst() : nullptr; }
    int getMinimumItems() const { return minimumItems; }
    void ensureMinimumItems();

    /** A blank item that is in no list yet. */
    virtual std::unique_ptr<AudioItem> createNewItem() { return createItem (nullptr); }

    /** Appends a blank item at the user's request. If none can be made, the open transaction is undone. */
    AudioItem* createNewItemAndInsert (VRNXHistory*);
    ListItem* createNewItem (VRNXHistory* recorder) override { return createNewItemAndInsert (recorder); }

    /** Removes every item that is removable: into the trash with a history, for good without one. */
    virtual void removeUnusedItems (VRNXHistory*);

    void duplicateAllInto (AudioItemList* target, VRNXHistory*);

    /** The other's items arrive here in their order, and these arrive there in reverse. */
    void swapItemsWith (AudioItemList& other, VRNXHistory*);

    /** Called when an item has been enabled or disabled, has come, or is leaving. */
    virtual void itemEnabledChanged (AudioItem*, bool leaving) = 0;

    virtual void selectItem (AudioItem* item) { getSelection().selectOnly (item); }
    virtual AudioItem* getFirstSelectedItem() const { return getSelectedItems().getFirst(); }
    void selectClientItem (AudioItemClient*);
    AudioItemClient* getCurrentClient() const;

    /** These two begin a transaction unless its name is empty. Locked items are not removed. */
    void removeSelectedItems (VRNXHistory*, const juce::String& transactionName);
    void duplicateSelectedItems (VRNXHistory*, const juce::String& transactionName);
    void muteSelectedItems (bool shouldBeMuted);
    void soloSelectedItems (bool shouldBeSoloed);

    /** Lets the user choose an item, none, or a new one. Dismissing the menu gives the current one. */
    virtual AudioItem* showItemMenu (AudioItem* current);

    /** Appends an item for each dragged preset of the list's item type. */
    void loadPresetItems (int x, int y, TromvekTreeItemDragAndDropComponent&);

    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) override;
    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent& drag) override
    {
        loadPresetItems (x, y, drag);
    }
    bool canHandle (TaggedItemBase* item) override { return item->getTag().equalsIgnoreCase (getItemTypeName()); }
    void handle (TaggedItemBase*) override {}

    void insertItem (ListItem*, int index) override;
    void removeItem (ListItem*) override;
    void handleAsyncUpdate() override;

    juce::String getStaticTypeName() const override { return "AudioItemList"; }

    /** Locked items stay; the others are replaced by those of the element. */
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;
    virtual bool isItemElement (const juce::XmlElement&) const;

    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isRowSelected) override;
    juce::Component* refreshComponentForRow (int row, bool isRowSelected, juce::Component* existing) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRow) override;
    void deleteKeyPressed (int lastRow) override;

protected:
    /** The item that a drag carries, if this list can hold it. */
    AudioItem* findDraggedItem (TromvekTreeItemDragAndDropComponent&) const;

    /** Moves or copies that item here, as the keys or the user say, or else loads the dragged presets. */
    void takeDrop (int x, int y, TromvekTreeItemDragAndDropComponent&);

    /** How many items the user cannot remove. */
    int minimumItems = 0;

private:
    juce::Array<AudioItem*> getSelectedItems() const;
    juce::Array<AudioItem*> copyOfItems() const { return { getItems().begin(), getItems().size() }; }
    void readSelection (const juce::XmlElement&, int flags);
    void moveOrCopyHere (AudioItem&, TromvekTreeItemDragAndDropComponent&);

    juce::WeakReference<AudioItemClient> currentClient;
    double preparedSampleRate = 0.0;
    int preparedBlockSize = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioItemList)
};

} // namespace vrnx
