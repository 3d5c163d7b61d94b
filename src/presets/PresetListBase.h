#pragma once

#include "core/PresetSource.h"
#include "core/TaggedItemBase.h"
#include "core/XmlAble.h"
#include "presets/Preset.h"
#include "presets/PresetFolder.h"

namespace vrnx
{

class Product;
class VRNXHistory;

/** The preset files of one type, in a factory and a user folder, with the current preset and some snapshots.

    It applies no preset itself, but hands them to its listeners, and it asks its source for the current state. Message
    thread only, except that the frame writes and reads it as part of the host's state. Whatever asks the user
    gives up if the list is deleted meanwhile.
*/
class PresetListBase : public XmlAble,
                       public TaggedItemSource,
                       public TaggedItemHandler,
                       public virtual DraggableObject,
                       private juce::ChangeListener
{
public:
    class UndoablePresetChange;

    /** The folders are subFolder / listFolder, below the common and the user data folder. */
    PresetListBase (const juce::String& presetTypeName, const juce::String& listFolder, const juce::String& subFolder);

    /** The product becomes the source and the first listener. */
    explicit PresetListBase (Product&);

    ~PresetListBase() override;

    virtual std::unique_ptr<Preset> createPreset (const juce::File&) = 0;
    virtual std::unique_ptr<Preset> createPreset (const juce::XmlElement&) = 0;

    juce::String getListTypeName() const { return typeName; }
    juce::File getFactoryFolder() const;
    juce::File getUserFolder() const;

    void addListener (PresetListListener* listener) { listeners.addIfNotAlreadyThere (listener); }
    void removeListener (PresetListListener* listener) { listeners.removeAllInstancesOf (listener); }

    /** Without a source of its own, the first listener that is one; else null. */
    PresetSource* getPresetSource() const;
    void setPresetSource (PresetSource* newSource) { source = newSource; }

    /** Whether the preset bar records the opening of a file in the history. */
    bool isUndoableLoading() const { return undoableLoading; }
    void setUndoableLoading (bool shouldBeUndoable) { undoableLoading = shouldBeUndoable; }

    //==============================================================================
    /** May be null. */
    Preset* getCurrentPreset() const { return currentPreset.get(); }
    juce::String getCurrentPresetName() const;

    /** While no other has been set, the factory's init preset if there is one. */
    juce::File getCurrentFile() const;

    /** Whether the current state still is what the current file held when it was read. True if there is nothing to
        compare.

        The file is read at most once for each current file, and only where the current preset did not come from it.
        So it reads nothing while the current preset is the file's, and its caller need hold no lock for the read.
    */
    bool isCurrentPresetUnchanged();

    /** Makes the preset current and hands it to the listeners.

        One that is not of the list's type, as from a file that does not parse, is refused: null, and nothing changes.
    */
    const juce::XmlElement* loadPreset (std::unique_ptr<Preset>, juce::UndoManager*);

    /** Whether loadPreset would take a preset made from the file. */
    bool canLoad (const juce::File&);

    /** Makes the factory's init preset current, without handing it to the listeners. */
    void loadInitPreset();

    /** Asks for a file, and returns its preset without loading it. */
    std::unique_ptr<Preset> openPresetFile();

    /** The question alone. Gives juce::File() when cancelled. */
    juce::File chooseFileToOpen() const;

    //==============================================================================
    /** The full paths, the user's first. Every call reads the folders again, but only new or changed files in them. */
    juce::StringArray getPresetFiles() const;

    /** The files before and after the current one, from one reading of the folders.

        Stepping does not wrap around: at an end, or from a file outside the folders, they are juce::File().
    */
    struct Neighbours
    {
        juce::File previous, next;
    };

    Neighbours getNeighbours() const { return getNeighboursOf (getCurrentFile()); }

    /** The same for any file, without looking at the current one. */
    Neighbours getNeighboursOf (const juce::File&) const;

    juce::File getNextPresetFile() const { return getNeighbours().next; }
    juce::File getPreviousPresetFile() const { return getNeighbours().previous; }
    bool hasNextPreset() const { return getNextPresetFile() != juce::File(); }
    bool hasPreviousPreset() const { return getPreviousPresetFile() != juce::File(); }
    void loadNextPreset (juce::UndoManager* undo) { choosePreset (createPreset (getNextPresetFile()), undo); }
    void loadPreviousPreset (juce::UndoManager* undo) { choosePreset (createPreset (getPreviousPresetFile()), undo); }

    /** The index wraps around. Null without files or listeners. */
    const juce::XmlElement* loadPresetAtIndex (int index);

    /** Adds the sub-menus of both folders. The item for files[n] gets the first of the ids, plus n. */
    void fillPresetMenu (juce::PopupMenu&, juce::StringArray& files, juce::SparseSet<int>& ids);

    /** The preset that was chosen from such a menu, not loaded; null for any other result. */
    std::unique_ptr<Preset> loadFromMenuResult (int result, const juce::SparseSet<int>& ids, const juce::StringArray&);

    /** Returns the chosen preset, or null. It has been loaded too if there is an undo manager. */
    std::unique_ptr<Preset> showPresetMenu (juce::UndoManager*);

    //==============================================================================
    /** Saves the current state, with the extension "xml", as the new current preset. Null if that failed. */
    Preset* savePresetFile (const juce::File&);
    Preset* savePresetAs();

    /** Writes the element under that name inside the user folder; without a name, asks. True if it was written. */
    bool savePresetXml (const juce::XmlElement&, const juce::String& name);

    //==============================================================================
    /** Keeps the current state in memory. */
    void takeSnapshot();

    /** Hands a snapshot to the listeners. The current preset stays what it is. */
    void loadSnapshot (int index, juce::UndoManager*);

    /** The oldest first. */
    juce::OwnedArray<Preset>& getSnapshots() { return snapshots; }

    //==============================================================================
    juce::File getUserDefaultFile() const;
    juce::File getFactoryDefaultFile() const;
    bool hasDefaultPreset() const;

    /** The user's default, else the factory's, else any file of the folders, else juce::File(). */
    juce::File findDefaultPresetFile() const;

    /** The preset of that file, not loaded; or null. */
    std::unique_ptr<Preset> loadDefaultPreset();

    /** Asks before it replaces the user's default. */
    void saveCurrentAsDefault();

    //==============================================================================
    /** The element holds the current file's path, and the current state as a preset. */
    juce::String getStaticTypeName() const override { return "PresetListBase"; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    /** Asks where to save the current state, and refers to that file. */
    std::unique_ptr<TaggedItemBase> createTaggedItem() override;
    bool canHandle (TaggedItemBase* item) override
    {
        return item != nullptr && item->getTag().equalsIgnoreCase (typeName);
    }
    void handle (TaggedItemBase*) override {}
    juce::String getIconName() const override { return "save"; }

private:
    enum class Comparison
    {
        pending,
        changed,
        unchanged
    };

    void changeListenerCallback (juce::ChangeBroadcaster*) override { stateChanged(); }
    void stateChanged();

    bool accepts (const juce::XmlElement& preset) const { return PresetFolder::isOfType (preset, typeName); }
    /** Which preset is current, as a step of its own: choosing one ends what could be redone. */
    class CurrentPresetChange;

    /** Loads a preset that the user chose, with that step first when there is a history. */
    void choosePreset (std::unique_ptr<Preset>, juce::UndoManager*);
    std::unique_ptr<Preset> copyOf (const Preset&);

    void makeCurrent (std::unique_ptr<Preset>);
    void offerToListeners (const juce::XmlElement& preset, juce::UndoManager*);
    std::unique_ptr<Preset> captureState();
    Comparison compareWithCurrentFile();
    const Preset* findContentOf (const juce::File&);
    juce::File getInitFile() const;
    std::pair<PresetFolder, PresetFolder> readFolders() const;
    juce::PopupMenu createFolderMenu (const std::vector<PresetFolder::Entry>&, juce::StringArray& files);
    const juce::XmlElement* findOwnElement (const juce::XmlElement& first) const;

    const juce::String typeName, folderPath;
    /** Held where the current file and preset are replaced, and where a host's save reads them. What is replaced goes
        after the lock has been let go. */
    juce::CriticalSection currentLock;
    juce::File currentFile;
    std::unique_ptr<Preset> currentPreset;
    juce::OwnedArray<Preset> snapshots;

    /** The current file's content as it was read, where the current preset did not come from that file. */
    std::unique_ptr<Preset> currentFileContent;
    bool undoableLoading = true;

    /** Atomic, since the history's messages arrive while a host's thread may be restoring the list. */
    std::atomic<Comparison> comparison { Comparison::pending };

    mutable PresetHeadings headings { typeName };

    PresetSource* source = nullptr;
    juce::Array<PresetListListener*> listeners;
    juce::WeakReference<VRNXHistory> history;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetListBase)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetListBase)
};

/** Loads a preset file into a list. Undo brings back the whole state that the list had stored before. */
class PresetListBase::UndoablePresetChange : public juce::UndoableAction
{
public:
    UndoablePresetChange (PresetListBase&, const juce::File&);

    bool perform() override;
    bool undo() override;

private:
    juce::WeakReference<PresetListBase> list;
    juce::File file;
    std::unique_ptr<juce::XmlElement> stateBefore;
};

} // namespace vrnx
