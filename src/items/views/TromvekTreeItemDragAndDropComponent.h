#pragma once

#include "core/TaggedItemBase.h"
#include "core/VRNXHistory.h"

namespace vrnx
{

class AudioItem;

/** What the current drag carries, and the picture of it. JUCE's description only says what kind of drag it is.

    One instance for the process, deleted at shutdown. It outlives what it carries, and so holds that weakly. Message
    thread only.
*/
class TromvekTreeItemDragAndDropComponent : public juce::Component,
                                            public juce::DeletedAtShutdown
{
public:
    ~TromvekTreeItemDragAndDropComponent() override;

    /** The instance, carrying nothing, for a new drag. */
    static TromvekTreeItemDragAndDropComponent* getClearedInstance();

    void addItem (DraggableObject* object) { objects.add (object); }
    void addAudioItem (AudioItem*);
    void addFile (const juce::File& file) { fileNames.add (file.getFullPathName()); }

    /** Adds them from the last to the first, leaving out what is not a path: a browser also drags web addresses. */
    void addFilesFromSystem (const juce::StringArray& paths);

    /** Drags what has been added. False if the component is in no container, or if that is running a drag already. */
    bool startDragFrom (juce::Component*);

    /** Tells the last tagged item that it has been dropped. */
    void notifyDropped();

    /** The history that records what a drop does. */
    void setHistory (VRNXHistory* newHistory) { history = newHistory; }
    VRNXHistory* getHistory() const { return history; }

    /** The carried objects of one kind, in the order in which they were added. */
    template <typename Kind>
    juce::Array<Kind*> getObjects() const
    {
        juce::Array<Kind*> found;

        for (const auto& object : objects)
            if (auto* ofKind = dynamic_cast<Kind*> (object.get()))
                found.add (ofKind);

        return found;
    }

    juce::StringArray getFileNames() const { return fileNames; }
    AudioItem* getLastAudioItem() const;
    juce::Array<TaggedItemBase*> getTaggedItems() const { return getObjects<TaggedItemBase>(); }
    bool hasItemFor (TaggedItemHandler&) const;

    /** Tags are compared ignoring case, and the item that was added last wins. */
    bool containsTag (const juce::String& tag) const { return findTaggedItem (tag) != nullptr; }
    juce::File findFileForTag (const juce::String& tag) const;
    std::unique_ptr<juce::XmlElement> parseXmlForTag (const juce::String& tag) const;

    /** The keys and buttons that were down when the drag began. Whoever starts it sets them. */
    juce::ModifierKeys modifierKeys;

    void paint (juce::Graphics&) override;

    JUCE_DECLARE_SINGLETON (TromvekTreeItemDragAndDropComponent, false)

private:
    static constexpr int iconSize = 64;

    TromvekTreeItemDragAndDropComponent() = default;

    const TaggedItemBase* findTaggedItem (const juce::String& tag) const;

    juce::WeakReference<VRNXHistory> history;
    juce::Array<juce::WeakReference<DraggableObject>> objects;
    juce::StringArray fileNames;
};

} // namespace vrnx
