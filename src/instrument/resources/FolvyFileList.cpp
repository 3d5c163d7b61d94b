#include "instrument/resources/FolvyFileList.h"

#include "core/Backwards.h"
#include "core/StoredPaths.h"
#include "core/XmlDocuments.h"
#include "frame/DataFolders.h"
#include "instrument/resources/AudioFileAccess.h"
#include "instrument/views/FolvyFileComponent.h"
#include "instrument/views/FolvyFileDialog.h"
#include "ui/Dialogs.h"
#include "ui/layout/LayoutSlotProvider.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
constexpr auto foldersTag = "paths";
constexpr auto folderTag = "path";
constexpr auto folderPathAttribute = "path";
constexpr int panelInset = 200;

juce::File getSearchPathFile()
{
    return DataFolders::getCommonDataFolder().getChildFile ("path.xml");
}

/** As the file system compares them: on Windows "Kick.WAV" is the file that was called "kick.wav". */
bool namesMatch (const juce::String& a, const juce::String& b)
{
    return juce::File::areFileNamesCaseSensitive() ? a == b : a.equalsIgnoreCase (b);
}

/** The folders as they are written, to be resolved as the system does: juce::File takes "link/.." away, where the
    system goes through the link.
*/
juce::Array<juce::File> getFolders (const juce::FileSearchPath& folders)
{
    constexpr auto separator = "\n";
    const auto paths = juce::StringArray::fromTokens (folders.toStringWithSeparator (separator), separator, "");
    juce::Array<juce::File> written;

    // One with the separator in its name comes quoted, and in more than one piece.
    for (int i = 0; i < folders.getNumPaths(); ++i)
        written.add (paths.size() == folders.getNumPaths() ? storedpaths::toFile (paths[i]) : folders[i]);

    return written;
}

/** Compares the names itself, since a name such as "a,b.wav" does not match itself as a wildcard pattern. */
juce::Array<juce::File> findByName (const juce::String& name, const juce::FileSearchPath& folders, bool recursive)
{
    juce::Array<juce::File> found;

    // Folders may overlap, and a file that is reached twice is still only one.
    for (const auto& folder : getFolders (folders))
        for (const auto& entry : juce::RangedDirectoryIterator (
                 folder, recursive, "*", juce::File::findFilesAndDirectories, juce::File::FollowSymlinks::noCycles))
            if (namesMatch (entry.getFile().getFileName(), name))
                found.addIfNotAlreadyThere (entry.getFile());

    return found;
}

void closeWindowOf (juce::Component& dialog)
{
    if (auto* window = dialog.findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState (0);
}
} // namespace

FolvyFileList::FolvyFileList()
{
    if (const auto document = readXmlFile (getSearchPathFile(), false, documents::maxSettingsBytes))
        for (const auto* child : document->getChildIterator())
            if (const auto path = child->getStringAttribute (folderPathAttribute); juce::File::isAbsolutePath (path))
                searchPath.add (storedpaths::toFile (path));
}

FolvyFileList::~FolvyFileList()
{
    juce::XmlElement document (foldersTag);

    const auto folders = getFolders (searchPath);

    for (int i = folders.size(); --i >= 0;)
        document.createNewChildElement (folderTag)->setAttribute (folderPathAttribute, folders[i].getFullPathName());

    writeXmlFile (document, getSearchPathFile());
}

void FolvyFileList::add (std::shared_ptr<FolvyFile> file)
{
    const juce::ScopedLock guard (lock);
    files.push_back (std::move (file));
    sendChangeMessage();
}

void FolvyFileList::remove (const std::shared_ptr<FolvyFile>& file)
{
    const juce::ScopedLock guard (lock);

    if (const auto listed = std::find (files.begin(), files.end(), file); listed != files.end())
    {
        files.erase (listed);
        sendChangeMessage();
    }
}

FolvyFileList::Files FolvyFileList::takeFiles()
{
    const juce::ScopedLock guard (lock);

    if (! files.empty())
        sendChangeMessage();

    return std::exchange (files, {});
}

FolvyFileList::Files FolvyFileList::getFiles() const
{
    const juce::ScopedLock guard (lock);
    return files;
}

std::shared_ptr<FolvyFile> FolvyFileList::getFile (int index) const
{
    const juce::ScopedLock guard (lock);
    return juce::isPositiveAndBelow (index, files.size()) ? files[(size_t) index] : nullptr;
}

void FolvyFileList::search (const juce::FileSearchPath& folders, bool includeSubfolders)
{
    for (const auto& file : getFiles())
        if (const auto found = findByName (file->getFileName(), folders, includeSubfolders); found.size() == 1)
            file->offer (found.getFirst());
}

void FolvyFileList::applyAll()
{
    for (const auto& file : backwards (takeFiles()))
        file->apply();
}

void FolvyFileList::showPanel (LayoutSlotProvider* provider)
{
    // Asking again with the same key would close the panel.
    if (provider == nullptr || provider->getModalKey() == this || getNumFiles() == 0)
        return;

    // By way of the store, since the panel outlives the editor.
    const auto close = [store = juce::WeakReference<LayoutStore> (provider->getLayoutStore())] (juce::Component&)
    {
        if (store != nullptr)
            store->setModalComponent (nullptr);
    };

    provider->placeInSlot (std::make_unique<FolvyFileDialog> (*this, searchPath, close), this, {},
                           juce::BorderSize<int> (panelInset));
}

void FolvyFileList::showModal (juce::FileSearchPath* foldersToEdit)
{
    const juce::WeakReference<FolvyFileList> self (this);

    if (getNumFiles() > 0)
    {
        auto& folders = foldersToEdit != nullptr ? *foldersToEdit : searchPath;

        juce::DialogWindow::LaunchOptions window;
        window.content.setOwned (new FolvyFileDialog (*this, folders, closeWindowOf));
        window.dialogTitle = "missing files found";
        window.dialogBackgroundColour = colours::baseGrey;
        window.escapeKeyTriggersCloseButton = false;
        window.resizable = true;
        window.useBottomRightCornerResizer = false;
        Dialogs::showWindow (window);
    }

    if (self != nullptr)
        clear();
}

juce::Component* FolvyFileList::refreshComponentForRow (int row, bool, juce::Component* existing)
{
    delete existing;

    auto file = getFile (row);
    return file != nullptr ? new FolvyFileComponent (std::move (file)) : nullptr;
}

} // namespace vrnx
