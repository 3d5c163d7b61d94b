/*
 * Keeps the current preset of a list and carries whole states between the preset source, files,
 * snapshots and stored XML. Loading checks a preset, makes it current, offers it to the listeners
 * and then calls stateChanged; saving captures the source's state, writes it and makes it current.
 * Whether the state still matches its file is worked out only when asked, after stateChanged has
 * marked the answer as pending. The current preset and file are replaced under currentLock,
 * because writeXml may read them on another thread. After a dialog, a weak reference tells whether
 * the list still exists before it is used again.
 */
#include "presets/PresetListBase.h"

#include "core/Backwards.h"
#include "core/OnMessageThread.h"
#include "core/SimpleTaggedItem.h"
#include "core/StoredPaths.h"
#include "core/XmlDocuments.h"
#include "frame/Product.h"
#include "frame/VRNXFrame.h"
#include "ui/Dialogs.h"
#include "ui/look/SVGIcon.h"

namespace vrnx
{

namespace
{
constexpr auto lastFileAttribute = "lastfile";
constexpr auto siblingListTag = "presetlist";
constexpr auto defaultFileName = "default.xml";
constexpr auto presetPattern = "*.xml";
// juce::PopupMenu keeps 0 for a menu closed without a choice, so no item may have it.
constexpr int firstMenuId = 1;

/** Gives the file that is to be written, with its extension, or juce::File() when cancelled. */
juce::File chooseFileToSave (const juce::File& start)
{
    const auto chosen = Dialogs::chooseFileToSave ("save preset", start, presetPattern);

    if (chosen == juce::File())
        return {};

    // The chooser has warned only about the name as it was typed.
    const auto target = chosen.withFileExtension ("xml");
    // A typed "lead.v2" becomes "lead.xml", a file that the chooser has not asked about. The
    // question comes only if the extension changed the name and that file exists.
    const auto mayWrite = target == chosen || ! target.exists()
                          || Dialogs::confirm ("save preset", target.getFileName().quoted() + " exists. overwrite it?");

    return mayWrite ? target : juce::File();
}

bool staysInside (const juce::File& folder, const juce::String& name)
{
    // "../a.xml" fails the first test. An absolute path passes it, but getChildFile then gives
    // that path itself, which fails the second unless it lies in the folder.
    return ! juce::StringArray::fromTokens (name, "/\\", {}).contains ("..")
           && folder.getChildFile (name).isAChildOf (folder);
}

std::unique_ptr<juce::Drawable> createMenuIcon (const juce::String& name)
{
    return SVGIcon::getInstance()->createIconDrawable (name, false);
}
} // namespace

PresetListBase::PresetListBase (const juce::String& presetTypeName,
                                const juce::String& listFolder,
                                const juce::String& subFolder)
    : typeName (presetTypeName),
      folderPath (subFolder.isEmpty() ? listFolder : subFolder + "/" + listFolder)
{
}

PresetListBase::PresetListBase (Product& product)
    : PresetListBase (product.getTypeName(), product.getTypeName() + "/presets", {})
{
    history = &product.getFrame()->getHistory();
    onMessageThread (*this, [] (PresetListBase& list) { list.history->addChangeListener (&list); });

    setPresetSource (&product);
    addListener (&product);
}

PresetListBase::~PresetListBase()
{
    // A list that was made without a product has no history to leave.
    if (history != nullptr)
        history->removeChangeListener (this);
}

juce::File PresetListBase::getFactoryFolder() const
{
    return Product::getCommonDataFolder().getChildFile (folderPath);
}

juce::File PresetListBase::getUserFolder() const
{
    return Product::getUserDataFolder().getChildFile (folderPath);
}

PresetSource* PresetListBase::getPresetSource() const
{
    // A source that was set goes before the listeners. Among those, the first that is a source too
    // is taken.
    if (source != nullptr)
        return source;

    for (auto* listener : listeners)
        if (auto* listenerAsSource = dynamic_cast<PresetSource*> (listener))
            return listenerAsSource;

    return nullptr;
}

std::unique_ptr<Preset> PresetListBase::captureState()
{
    auto* stateSource = getPresetSource();
    // Without a source there is no state, so callers have to expect null.
    return stateSource != nullptr ? stateSource->createPreset (this) : nullptr;
}

//==============================================================================
juce::String PresetListBase::getCurrentPresetName() const
{
    return currentPreset != nullptr ? currentPreset->getName() : "(select preset)";
}

juce::File PresetListBase::getInitFile() const
{
    // A missing init file gives juce::File(), so that callers can tell it from a path.
    const auto file = getFactoryFolder().getChildFile ("init.xml");
    return file.existsAsFile() ? file : juce::File();
}

juce::File PresetListBase::getCurrentFile() const
{
    // A current preset without a file of its own is measured against the init preset.
    return currentFile != juce::File() ? currentFile : getInitFile();
}

bool PresetListBase::isCurrentPresetUnchanged()
{
    // The answer is kept until the next stateChanged or loadSnapshot, as finding it captures the
    // whole state and may parse a file.
    if (comparison == Comparison::pending)
        comparison = compareWithCurrentFile();

    return comparison != Comparison::changed;
}

PresetListBase::Comparison PresetListBase::compareWithCurrentFile()
{
    const auto* content = findContentOf (getCurrentFile());
    const auto state = content != nullptr ? captureState() : nullptr;

    // With no file to compare with, or no source to ask, the preset counts as unchanged.
    return state != nullptr && state->differsFrom (*content) ? Comparison::changed : Comparison::unchanged;
}

// The result belongs to the list. It is valid until another preset is made current or the content
// of another file is asked for.
const Preset* PresetListBase::findContentOf (const juce::File& file)
{
    // A preset can be many megabytes: each edit would read and parse it again.
    if (currentPreset != nullptr && currentPreset->getFile() == file)
        return currentPreset.get();

    // Only one file's content is kept. A file that is gone empties it, and the result is null.
    if (currentFileContent == nullptr || currentFileContent->getFile() != file)
        currentFileContent = file.existsAsFile() ? createPreset (file) : nullptr;

    return currentFileContent.get();
}

void PresetListBase::stateChanged()
{
    comparison = Comparison::pending;
    sendChangeMessage();
}

// The preset must not be null, since its file is asked for at once.
void PresetListBase::makeCurrent (std::unique_ptr<Preset> preset)
{
    {
        const juce::ScopedLock replacing (currentLock);
        currentFile = preset->getFile();
        // After the swap the old preset is in the argument, so it is destroyed once the lock has
        // been released and a thread waiting for the lock is not held up by that.
        std::swap (currentPreset, preset);
    }

    // A save may just have given the same path a new content, which the kept one would not show.
    currentFileContent.reset();
}

void PresetListBase::offerToListeners (const juce::XmlElement& preset, juce::UndoManager* undo)
{
    // The loop runs over a copy, as a listener may add or remove others while it loads. One that
    // was removed meanwhile may be deleted too, so it is looked up before it is called.
    for (auto* listener : backwards (juce::Array<PresetListListener*> (listeners)))
        if (listeners.contains (listener) && listener->wantsPresets())
            listener->presetLoaded (this, preset, undo);
}

const juce::XmlElement* PresetListBase::loadPreset (std::unique_ptr<Preset> preset, juce::UndoManager* undo)
{
    // A refused preset leaves the current one, and all listeners, as they were.
    if (preset == nullptr || ! accepts (*preset))
        return nullptr;

    makeCurrent (std::move (preset));
    // The preset is current by now, so a listener that asks the list while loading finds the new
    // one.
    offerToListeners (*currentPreset, undo);
    stateChanged();
    return currentPreset.get();
}

bool PresetListBase::canLoad (const juce::File& file)
{
    // Reads the whole file, but changes nothing in the list.
    return accepts (*createPreset (file));
}

// The listeners are not offered this preset, so their values stay as they are. It has to be called
// from the constructor of a derived class, as PresetList does: while this class is constructed,
// createPreset would not reach the override.
void PresetListBase::loadInitPreset()
{
    if (auto preset = createPreset (getInitFile()); accepts (*preset))
    {
        makeCurrent (std::move (preset));
        stateChanged();
    }
}

juce::File PresetListBase::chooseFileToOpen() const
{
    return Dialogs::chooseFileToOpen ("open preset", getUserFolder(), {});
}

std::unique_ptr<Preset> PresetListBase::openPresetFile()
{
    const juce::WeakReference<PresetListBase> self (this);
    const auto file = chooseFileToOpen();

    // Only creates the preset; loading it is left to the caller.
    return self != nullptr && file != juce::File() ? createPreset (file) : nullptr;
}

//==============================================================================
std::pair<PresetFolder, PresetFolder> PresetListBase::readFolders() const
{
    // One set of visits for both, so that a link from one into the other adds nothing either.
    PresetFolder::Visits visits { getUserFolder(), getFactoryFolder() };
    // The folders are read afresh each time, while the headings spare unchanged files from being
    // parsed. If both paths lead to the same real folder, the second one read comes out empty.
    PresetFolder user (getUserFolder(), headings, visits);
    return { std::move (user), PresetFolder (getFactoryFolder(), headings, visits) };
}

// The user's files come before the factory's. Indices for loadPresetAtIndex count along this
// order.
juce::StringArray PresetListBase::getPresetFiles() const
{
    const auto [user, factory] = readFolders();
    auto files = user.getPaths();
    files.addArray (factory.getPaths());
    return files;
}

PresetListBase::Neighbours PresetListBase::getNeighboursOf (const juce::File& file) const
{
    const auto files = getPresetFiles();
    // Of the files a, b and c, b has the neighbours a and c, and a has juce::File() and b. Nothing
    // wraps round here, unlike in loadPresetAtIndex.
    const auto position = files.indexOf (file.getFullPathName());

    // Outside the list, juce::StringArray gives an empty text, which makes juce::File().
    return position >= 0 ? Neighbours { juce::File (files[position - 1]), juce::File (files[position + 1]) }
                         : Neighbours {};
}

const juce::XmlElement* PresetListBase::loadPresetAtIndex (int index)
{
    const auto files = getPresetFiles();

    // An empty list has to be ruled out before its size is used as a divisor.
    if (files.isEmpty() || listeners.isEmpty())
        return nullptr;

    // The index wraps at both ends: with 5 files, -1 loads the last one and 5 the first.
    return loadPreset (createPreset (juce::File (files[juce::negativeAwareModulo (index, files.size())])), nullptr);
}

// The files are collected across all sub-menus, and an item's id is firstMenuId plus its index
// there. Item and file must therefore be added in step: the first file gets id 1, the second id 2,
// and a sub-folder gets none.
juce::PopupMenu PresetListBase::createFolderMenu (const std::vector<PresetFolder::Entry>& entries,
                                                  juce::StringArray& files)
{
    juce::PopupMenu menu;

    for (const auto& entry : entries)
    {
        if (entry.isFolder())
        {
            menu.addSubMenu (entry.name, createFolderMenu (entry.content, files));
            continue;
        }

        const auto isCurrent = currentPreset != nullptr && entry.file == getCurrentFile();
        // Only the current file's item asks for the comparison, which can be slow. An edited
        // preset shows the half-checked icon.
        auto icon = isCurrent ? createMenuIcon (isCurrentPresetUnchanged() ? "checked" : "semiChecked") : nullptr;

        menu.addItem (firstMenuId + files.size(), entry.name, true, false, std::move (icon));
        files.add (entry.file.getFullPathName());
    }

    return menu;
}

void PresetListBase::fillPresetMenu (juce::PopupMenu& menu, juce::StringArray& files, juce::SparseSet<int>& ids)
{
    const auto [userFolder, factoryFolder] = readFolders();
    // The user's files take the lower ids although the factory's menu is shown first. The ids
    // follow the order of these two calls, not that of the sub-menus.
    const auto user = createFolderMenu (userFolder.getEntries(), files);
    const auto factory = createFolderMenu (factoryFolder.getEntries(), files);

    menu.addSubMenu ("factory", factory, true, createMenuIcon ("logo"));
    menu.addSubMenu ("user", user, true, createMenuIcon ("user"));
    // The end of the range is exclusive: 3 files give the ids 1 to 4. Even without files it holds
    // one id, so that loadFromMenuResult can read the first.
    ids.addRange ({ firstMenuId, firstMenuId + 1 + files.size() });
}

std::unique_ptr<Preset>
PresetListBase::loadFromMenuResult (int result, const juce::SparseSet<int>& ids, const juce::StringArray& files)
{
    // With ids from 1, a result of 3 is the file at index 2. A result beyond the files gives no
    // preset.
    const auto index = result - ids[0];
    sendChangeMessage();

    return juce::isPositiveAndBelow (index, files.size()) ? createPreset (juce::File (files[index])) : nullptr;
}

// Undoes and redoes which preset is current, and from which file. It does not offer the preset to
// the listeners: their values are theirs to record with the undo manager that presetLoaded hands
// them.
class PresetListBase::CurrentPresetChange : public juce::UndoableAction
{
public:
    CurrentPresetChange (PresetListBase& listToChange, std::unique_ptr<Preset> toMakeCurrent)
        : list (&listToChange),
          after (std::move (toMakeCurrent)),
          before (listToChange.currentPreset != nullptr ? std::make_unique<Preset> (*listToChange.currentPreset)
                                                        : nullptr),
          fileBefore (listToChange.currentFile)
    {
    }

    bool perform() override { return apply (*after, after->getFile()); }
    bool undo() override { return apply (before.get(), fileBefore); }

private:
    bool apply (const Preset& preset, const juce::File& file) { return apply (&preset, file); }

    bool apply (const Preset* preset, const juce::File& file)
    {
        if (list != nullptr)
        {
            // The action keeps its own presets and hands over a copy, so that it can be undone and
            // redone repeatedly. As the copy has no file, the next comparison goes by currentFile.
            auto replacement = preset != nullptr ? std::make_unique<Preset> (*preset) : nullptr;

            {
                const juce::ScopedLock replacing (list->currentLock);
                // As in makeCurrent, the old preset outlives the lock and is destroyed after it.
                std::swap (list->currentPreset, replacement);
                list->currentFile = file;
            }

            list->stateChanged();
        }

        // True even if the list is gone, as juce::UndoManager drops its whole history when an
        // action fails.
        return true;
    }

    juce::WeakReference<PresetListBase> list;
    const std::unique_ptr<Preset> after, before;
    const juce::File fileBefore;
};

std::unique_ptr<Preset> PresetListBase::copyOf (const Preset& preset)
{
    // Goes through createPreset to get the list's own class of preset. That copies the element
    // only, so the file is added after it.
    auto copy = createPreset (static_cast<const juce::XmlElement&> (preset));
    copy->setFile (preset.getFile());
    return copy;
}

// The change is recorded before loading, because CurrentPresetChange takes what is current at that
// moment as the state to go back to.
void PresetListBase::choosePreset (std::unique_ptr<Preset> preset, juce::UndoManager* undo)
{
    // A preset whose values are those in place records nothing else, and what could be redone before would stay
    // offered, and redo another preset's values.
    if (undo != nullptr && preset != nullptr && accepts (*preset))
        undo->perform (new CurrentPresetChange (*this, copyOf (*preset)));

    loadPreset (std::move (preset), undo);
}

// With an undo manager the chosen preset is loaded here, and what is returned tells which it was.
// Without one nothing is loaded, and the caller decides.
std::unique_ptr<Preset> PresetListBase::showPresetMenu (juce::UndoManager* undo)
{
    juce::PopupMenu menu;
    juce::StringArray files;
    juce::SparseSet<int> ids;
    fillPresetMenu (menu, files, ids);

    const juce::WeakReference<PresetListBase> self (this);
    const auto result = Dialogs::showMenu (menu);

    if (self == nullptr || result == Dialogs::menuDismissed)
        return nullptr;

    // A result that belongs to no file gives null, and with an undo manager the current
    // transaction is then taken back.
    auto chosen = loadFromMenuResult (result, ids, files);

    // The file is read once, so that what is made current is what is loaded, even if the file changes meanwhile.
    if (undo != nullptr && chosen != nullptr)
        choosePreset (copyOf (*chosen), undo);
    else if (undo != nullptr)
        undo->undoCurrentTransactionOnly();

    return chosen;
}

//==============================================================================
Preset* PresetListBase::savePresetFile (const juce::File& file)
{
    // The state is captured before anything is written, so without a source no file is touched.
    auto preset = captureState();

    if (preset == nullptr || file == juce::File())
        return nullptr;

    // The name follows the file: "lead.wav" is saved as "lead.xml" under the name "lead". It is
    // set before writing, so that the file holds it too.
    const auto target = file.withFileExtension ("xml");
    preset->setFile (target);
    preset->setName (target.getFileNameWithoutExtension());

    // A failed write leaves the current preset and file as they were.
    if (! writeXmlFile (*preset, target))
        return nullptr;

    makeCurrent (std::move (preset));
    stateChanged();
    return currentPreset.get();
}

Preset* PresetListBase::savePresetAs()
{
    // Without a source there would be nothing to save, so the user is not asked for a file.
    if (getPresetSource() == nullptr)
        return nullptr;

    // The chooser may start in this folder, so it is created first.
    getUserFolder().createDirectory();

    const juce::WeakReference<PresetListBase> self (this);
    // The factory's folder is not the user's to write, even where the system would let them.
    const auto current = currentPreset != nullptr ? currentPreset->getFile() : juce::File();
    const auto startsAtCurrent = current.existsAsFile() && ! current.isAChildOf (getFactoryFolder());
    const auto target = chooseFileToSave (startsAtCurrent ? current : getUserFolder());

    // A cancelled dialog gives juce::File(), which savePresetFile turns into null.
    return self != nullptr ? savePresetFile (target) : nullptr;
}

bool PresetListBase::savePresetXml (const juce::XmlElement& element, const juce::String& name)
{
    const auto folder = getUserFolder();

    // With a name, the file is written without asking, even over an existing one. Neither way
    // makes the element the current preset.
    if (name.isNotEmpty())
        return staysInside (folder, name) && writeXmlFile (element, folder.getChildFile (name));

    folder.createDirectory();

    // The element's owner may be gone by the time the user has answered.
    const juce::XmlElement copy (element);
    const auto target = chooseFileToSave (folder);

    return target != juce::File() && writeXmlFile (copy, target);
}

std::unique_ptr<TaggedItemBase> PresetListBase::createTaggedItem()
{
    const auto* saved = savePresetAs();
    // Gives null when the user cancels or the file cannot be written.
    return saved != nullptr ? std::make_unique<SimpleTaggedItem> (saved->getFile(), typeName, saved->getName())
                            : nullptr;
}

//==============================================================================
void PresetListBase::takeSnapshot()
{
    if (auto snapshot = captureState())
    {
        // Keeps the time of day with seconds, on the 12-hour clock and without the date.
        snapshot->setAttribute (Preset::timeAttribute,
                                juce::Time::getCurrentTime().toString (false, true, true, false));
        snapshots.add (std::move (snapshot));
    }
}

void PresetListBase::loadSnapshot (int index, juce::UndoManager* undo)
{
    // An index outside the array gives null, and then nothing happens.
    if (const auto* snapshot = snapshots[index])
    {
        offerToListeners (*snapshot, undo);
        // The current preset and file stay, so the snapshot's values are compared with them next.
        // No change message is sent from here.
        comparison = Comparison::pending;
    }
}

//==============================================================================
juce::File PresetListBase::getUserDefaultFile() const
{
    return getUserFolder().getChildFile (defaultFileName);
}

juce::File PresetListBase::getFactoryDefaultFile() const
{
    return getFactoryFolder().getChildFile (defaultFileName);
}

bool PresetListBase::hasDefaultPreset() const
{
    // Only the outer elements are read, and the default has to be of this list's type.
    return PresetFolder::readHeading (getFactoryDefaultFile(), typeName) != nullptr
           || PresetFolder::readHeading (getUserDefaultFile(), typeName) != nullptr;
}

juce::File PresetListBase::findDefaultPresetFile() const
{
    // Names every file, so that presets of other types are found as well; unlike the headings, it
    // opens none of them.
    const auto anyFile = [] (const juce::File& file, const FileFacts&) { return std::optional (file.getFileName()); };
    PresetFolder::Visits visits { getUserFolder(), getFactoryFolder() };
    juce::StringArray files;

    for (const auto& folder : { getUserFolder(), getFactoryFolder() })
        files.addArray (PresetFolder (folder, anyFile, visits).getPaths());

    // The user's default goes before the factory's. If the user has only "a.xml" and the factory
    // has "default.xml", the factory's is taken.
    for (const auto& candidate : { getUserDefaultFile(), getFactoryDefaultFile() })
        if (files.contains (candidate.getFullPathName()))
            return candidate;

    // Without a default the first file is taken, the user's before the factory's. With no files at
    // all the text is empty and gives juce::File().
    return juce::File (files[0]);
}

std::unique_ptr<Preset> PresetListBase::loadDefaultPreset()
{
    const auto file = findDefaultPresetFile();
    return file.existsAsFile() ? createPreset (file) : nullptr;
}

void PresetListBase::saveCurrentAsDefault()
{
    const auto file = getUserDefaultFile();
    const juce::WeakReference<PresetListBase> self (this);

    // A first default is saved without a question. The list is checked after the answer, since it
    // may have been deleted while the menu was open.
    if (! file.existsAsFile() || (Dialogs::confirmByMenu ("overwrite current default?") && self != nullptr))
        savePresetFile (file);
}

//==============================================================================
void PresetListBase::writeXml (juce::XmlElement& element, int)
{
    // findOwnElement recognises the list's element by this type when it is read back.
    element.setAttribute (typeAttribute, typeName);
    // Captured before the lock is taken, so that the source's own code does not run under it.
    const auto state = captureState();

    // A host's save that could not have the message thread comes while the bar may replace the current preset there.
    const juce::ScopedLock reading (currentLock);
    element.setAttribute (lastFileAttribute, getCurrentFile().getFullPathName());

    // The state is stored under the current preset's name, which readXml thereby brings back.
    if (state != nullptr)
        state->setName (getCurrentPresetName());

    // Without a source, the current preset is stored as it was loaded. With neither, the element
    // holds only its attributes.
    if (const juce::XmlElement* content = state != nullptr ? state.get() : currentPreset.get())
        element.addChildElement (new juce::XmlElement (*content));
}

// Several lists may be stored side by side. The first element counts whatever its tag is, and the
// ones after it only with the sibling tag: if the first is of type "a" and a "presetlist" of type
// "b" follows, a list of type "b" gets the second.
const juce::XmlElement* PresetListBase::findOwnElement (const juce::XmlElement& first) const
{
    for (const auto* element = &first; element != nullptr; element = element->getNextElement())
        if (element == &first || hasTag (*element, siblingListTag))
            if (element->getStringAttribute (typeAttribute) == typeName)
                return element;

    return nullptr;
}

void PresetListBase::readXml (const juce::XmlElement& element, int, juce::UndoManager* undo)
{
    if (const auto* own = findOwnElement (element))
    {
        if (const auto* content = own->getFirstChildElement())
        {
            // Unlike loadPreset, this takes the content without asking accepts.
            makeCurrent (createPreset (*content));
            offerToListeners (*currentPreset, undo);
        }

        // A path from another system, for one, is not absolute here. The file is read again when it is compared.
        {
            // makeCurrent has set the file from the new preset, so the stored path has to be put
            // in after it.
            const juce::ScopedLock replacing (currentLock);
            currentFile = storedpaths::toFileIfAbsolute (own->getStringAttribute (lastFileAttribute));
        }

        currentFileContent.reset();
    }
    else
    {
        // An element that is not a stored list is tried as a preset itself, and has to be accepted
        // like any other.
        loadPreset (createPreset (element), undo);
    }

    stateChanged();
}

//==============================================================================
PresetListBase::UndoablePresetChange::UndoablePresetChange (PresetListBase& listToChange, const juce::File& fileToLoad)
    : list (&listToChange),
      file (fileToLoad),
      stateBefore (listToChange.createXmlElement())
{
    // Stores the live state and not just the current preset, so that undoing brings back unsaved
    // edits as well.
    listToChange.writeXml (*stateBefore, XmlFlags::preset);
}

bool PresetListBase::UndoablePresetChange::perform()
{
    // Redoing reads the file again, and so loads what it holds by then.
    if (list != nullptr)
        list->loadPreset (list->createPreset (file), nullptr);

    return true;
}

bool PresetListBase::UndoablePresetChange::undo()
{
    // The listeners get no undo manager, so that going back does not record new actions.
    if (list != nullptr)
        list->readXml (*stateBefore, XmlFlags::preset, nullptr);

    return true;
}

} // namespace vrnx
