/*
 * Checks how clients whose audio file has gone are listed, found again and loaded, first through
 * FolvyFileList alone and then through the panel that shows it. A client read from XML with a path
 * where no file lies gets an entry in the list; search() proposes files for the entries, and
 * applyAll() or the panel's "ok" loads them. The list is a singleton shared by all editors and
 * tests, so tests that leave entries in it end with clear(). Deleting it makes it store its
 * folders, and the next access builds it anew from them.
 */
#include "frame/DataFolders.h"
#include "instrument/resources/AudioFileAccess.h"
#include "instrument/resources/AudioPart.h"
#include "instrument/resources/FolvyFileList.h"
#include "instrument/views/FolvyFileDialog.h"
#include "support/AudioFiles.h"
#include "support/Buttons.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Scratch.h"
#include "support/ScriptedUser.h"
#include "ui/layout/LayoutSlotProvider.h"
#include "ui/look/Style.h"

namespace vrnx::test
{
namespace
{

// Asked for on each use and not kept in a variable, because some tests delete the instance and the
// next call makes another.
FolvyFileList& missingFiles()
{
    return *FolvyFileList::getInstance();
}

// The level sets the content and with it the digest, so another level gives a file of the right
// name that is still the wrong one.
juce::File writeSample (const juce::String& path, float level = 0.5f)
{
    return writeAudioFile (Scratch::file (path), { 100, 1 }, constant (level));
}

/** A client as a restored state leaves it, when the file that was at the path is now the one given. */
std::unique_ptr<AudioPart> clientMissing (const juce::String& path, const juce::File& moved)
{
    juce::XmlElement element ("audioloop");
    auto* reference = element.createNewChildElement ("audiodataclient");
    reference->setAttribute ("path", path);
    // The digest comes from the file at its new place while the path is the old one, so the client
    // cannot load it directly but can recognise it.
    reference->setAttribute ("md5", audiofiles::getDigest (moved));

    auto client = std::make_unique<AudioPart> (true);
    client->readXml (element);
    return client;
}

// The path is that of the same name directly in the scratch folder, so the moved file must lie in
// a subfolder, or it would not be missing.
std::unique_ptr<AudioPart> clientMissing (const juce::File& moved)
{
    return clientMissing (Scratch::file (moved.getFileName()).getFullPathName(), moved);
}

/** As many clients, each of a file of its own. */
std::vector<std::unique_ptr<AudioPart>> clientsMissing (int count)
{
    // The caller has to keep the clients, as an entry stays in the list only while its client
    // lives.
    std::vector<std::unique_ptr<AudioPart>> clients;

    for (int i = 0; i < count; ++i)
        clients.push_back (clientMissing (writeSample ("elsewhere/" + juce::String (i) + ".wav")));

    return clients;
}

juce::FileSearchPath foldersOf (std::initializer_list<const char*> names)
{
    juce::FileSearchPath folders;

    for (const auto* name : names)
        folders.add (Scratch::file (name));

    return folders;
}

TEST (MissingFiles, TheSearchTakesTheOnlyFileOfTheNameIfItHasTheDigest)
{
    // JUCE separates wildcard patterns with commas, so a search that used this name as a pattern
    // would look for two names.
    const auto moved = writeSample ("right/a,b.wav");
    writeSample ("twin/a,b.wav");
    writeSample ("impostor/a,b.wav", 0.25f);
    const auto nested = writeSample ("outer/inner/a,b.wav");
    const auto cased = writeSample ("cased/A,B.WAV");
    // Where the system ignores case, the name in capitals is a match; elsewhere nothing is
    // expected, which the empty file expresses.
    const auto casedWhereNamesIgnoreCase = juce::File::areFileNamesCaseSensitive() ? juce::File() : cased;

    const struct
    {
        // Two different files that both fit, as in right and twin, are ambiguous and give nothing.
        // One file reached by two ways, through outer and outer/inner, counts once. The impostor
        // has the name but another digest.
        juce::FileSearchPath folders;
        bool subfolders;
        juce::File expected;
    } cases[] = {
        { foldersOf ({ "nowhere", "right" }), false, moved },
        { foldersOf ({ "right", "twin" }), false, {} },
        { foldersOf ({ "impostor" }), false, {} },
        { foldersOf ({ "outer" }), false, {} },
        { foldersOf ({ "outer" }), true, nested },
        { foldersOf ({ "outer", "outer/inner" }), true, nested },
        { foldersOf ({ "cased" }), false, casedWhereNamesIgnoreCase },
    };

    // The second path is written the Windows way and is not absolute. The search needs only its
    // last part, and that on any system.
    for (const auto& path : { Scratch::file ("a,b.wav").getFullPathName(), juce::String ("loops\\a,b.wav") })
    {
        for (const auto& each : cases)
        {
            // Needed for each case, since applyAll empties the list.
            const auto client = clientMissing (path, moved);
            missingFiles().search (each.folders, each.subfolders);
            // A search only proposes a file; the client gets its data from applyAll.
            EXPECT_FALSE (client->hasData());

            missingFiles().applyAll();
            EXPECT_EQ (client->getDataFile(), each.expected) << path << " " << &each - cases;
            // The entry is gone even if nothing was found, so no case leaves anything behind for
            // the next.
            EXPECT_EQ (missingFiles().getNumFiles(), 0);
        }
    }
}

TEST (MissingFiles, AFileThatIsBackInItsPlaceIsLoaded)
{
    const auto client = clientMissing (writeSample ("away/a.wav"));
    // Puts a file with the same samples at the path that the client asks for. No search is needed
    // then, because applyAll also loads from the original path.
    const auto back = writeSample ("a.wav");

    missingFiles().applyAll();

    EXPECT_EQ (client->getDataFile(), back);
}

TEST (MissingFiles, TheFoldersAreKeptForTheNextRunAndADamagedListIsIgnored)
{
    const auto file = DataFolders::getCommonDataFolder().getChildFile ("path.xml");

    missingFiles().getSearchPath() = foldersOf ({ "first", "second" });
    // Stands for the end of a run: the folders are stored now and read again at the next access.
    delete &missingFiles();
    // The folders come back in the opposite order.
    EXPECT_EQ (missingFiles().getSearchPath().toString(), foldersOf ({ "second", "first" }).toString());

    // The first text breaks off inside a tag. The second is well formed, but holds a relative
    // path, an element without a path and loose text, none of which may become a folder.
    for (const auto* damaged : { "<paths><path pa", R"(<paths><path path="relative"/><path/>text</paths>)" })
    {
        // Has to come before the file is replaced, because the old instance stores its own folders
        // when it goes and would overwrite the damaged text.
        delete &missingFiles();
        file.replaceWithText (damaged);
        EXPECT_EQ (missingFiles().getSearchPath().getNumPaths(), 0);
    }
}

#if ! JUCE_WINDOWS
TEST (MissingFiles, AStoredFolderIsKeptAsWrittenAndSearchedAsTheSystemFindsIt)
{
    // Through the link, "real/link/.." is "other", where juce::File would make it "real".
    const auto moved = writeSample ("other/found/a.wav");
    // Were the folder shortened to real/found, the search would meet this file instead and refuse
    // it for its digest.
    writeSample ("real/found/a.wav", 0.25f);
    ASSERT_TRUE (Scratch::file ("other/deep").createDirectory());
    // The link leads to other/deep, whose parent is other, so the system takes
    // "real/link/../found" to be other/found.
    ASSERT_TRUE (Scratch::file ("other/deep").createSymbolicLink (Scratch::file ("real/link"), false));
    const auto folder = Scratch::file ("real").getFullPathName() + "/link/../found";

    // Deleted before the file is written, since it would store its own folders over it. The next
    // access then reads the folder prepared here.
    delete &missingFiles();
    juce::XmlElement stored ("paths");
    stored.createNewChildElement ("path")->setAttribute ("path", folder);
    const auto file = DataFolders::getCommonDataFolder().getChildFile ("path.xml");
    ASSERT_TRUE (file.replaceWithText (stored.toString()));

    const auto client = clientMissing (moved);
    missingFiles().search (missingFiles().getSearchPath(), false);
    missingFiles().applyAll();
    EXPECT_TRUE (client->hasData());

    // Makes the list store its folders again, so that the text it writes can be compared with the
    // text it read.
    delete &missingFiles();
    const auto written = juce::parseXML (file);
    ASSERT_NE (written, nullptr);
    EXPECT_EQ (written->getChildElement (0)->getStringAttribute ("path"), folder);
}
#endif

// A notch of a mouse wheel, as X11 reports it, and the turn of a finger that moves the list on by a few rows.
constexpr float wheelNotch = 50.0f / 256.0f;
constexpr int wheelNotchesOfAGesture = 3;

/** Enough files, of a project of several instances, that the page scrolls in an editor of the usual size. */
constexpr int filesOfAProject = 8;

// The least that the panel needs to appear: a visible component with slots for overlays. It asks
// for the panel as soon as it is built, so clients have to be made before it; with an empty list
// it stays uncovered.
struct Editor : juce::Component,
                LayoutSlotProvider
{
    // juce::Component is the first base and so already built when the second one receives *this.
    explicit Editor (LayoutStore& layout) : LayoutSlotProvider (layout, *this)
    {
        setSize (800, 600);
        setVisible (true);
        refreshOverlays();
        missingFiles().showPanel (this);
    }

    // The corner belongs to the editor itself unless something lies over it.
    bool isCovered() { return getComponentAt (1, 1) != this; }
};

TEST (MissingFilesPanel, SearchesTheFoldersAsTheyStandAndClosesEverywhereOnOk)
{
    const auto moved = writeSample ("outer/inner/a.wav");
    const auto client = clientMissing (moved);
    LayoutStore layout, otherLayout;
    Editor editor (layout), other (otherLayout);

    // The constructor has asked already. A second request for the same editor must not put up a
    // panel that one "ok" would leave open.
    missingFiles().showPanel (&editor);
    ASSERT_TRUE (editor.isCovered() && other.isCovered());

    findInside<juce::FileSearchPathListComponent> (editor)->setPath (foldersOf ({ "outer" }));
    // The file lies a level below outer, so the search finds it only with this option, which has
    // to be on before "search" is pressed.
    press (editor, "include subfolders");
    press (editor, "search");
    // Both panels show the same list, so what is found through one appears in the other.
    EXPECT_EQ (findInside<juce::FilenameComponent> (other)->getCurrentFile(), moved);

    press (editor, "ok");
    EXPECT_EQ (client->getDataFile(), moved);
    EXPECT_FALSE (editor.isCovered() || other.isCovered());
    EXPECT_EQ (missingFiles().getSearchPath().toString(), foldersOf ({ "outer" }).toString());
}

// Each row is looked for as the wheel would bring it into view: the dialog scrolls, and a list shows all that it holds.
TEST (MissingFilesPanel, ShowsEveryFolderAtAnySizeOfTheEditor)
{
    const auto moved = writeSample ("elsewhere/a.wav");
    const auto client = clientMissing (moved);
    const auto folders = foldersOf ({ "first", "second", "third" });
    missingFiles().getSearchPath() = folders;

    for (const auto& size : { juce::Point { 800, 600 }, { 200, 100 }, { 500, 300 }, { 1600, 1200 } })
    {
        SCOPED_TRACE (size.toString());
        LayoutStore layout;
        Editor editor (layout);
        editor.setSize (size.x, size.y);

        auto* dialog = findInside<FolvyFileDialog> (editor);
        auto* folderList = findInside<juce::FileSearchPathListComponent> (editor);
        auto* rows = findInside<juce::ListBox> (*folderList);
        ASSERT_TRUE (dialog != nullptr && rows != nullptr);
        EXPECT_EQ (rows->getModel()->getNumRows(), folders.getNumPaths());

        for (int row = 0; row < folders.getNumPaths(); ++row)
        {
            const auto place = dialog->getLocalArea (rows, rows->getRowPosition (row, false));

            if (auto* scroller = findInside<juce::Viewport> (*dialog))
                scroller->setViewPosition (0, place.getY() - (dialog->getHeight() - place.getHeight()) / 2);

            // Measured again, because scrolling has moved the rows within the dialog.
            const auto shown = dialog->getLocalArea (rows, rows->getRowPosition (row, false));
            EXPECT_TRUE (dialog->getLocalBounds().contains (shown)) << row << ": " << shown.toString();
            // The row must also fit in the list itself, for a row beyond the list's edge could
            // still lie within the bounds of the dialog.
            EXPECT_TRUE (rows->getLocalBounds().contains (rows->getRowPosition (row, false))) << row;
        }
    }

    // Nothing was applied, so the client's entry is still there and has to be removed for the
    // tests that follow.
    missingFiles().clear();
}

/** The rows of the folders in a panel over an editor. */
struct FolderRows
{
    // The panel must already be open, because what is found is dereferenced unchecked, and it has
    // to stay open as long as these references are used.
    explicit FolderRows (juce::Component& editor)
        : dialog (*findInside<FolvyFileDialog> (editor)),
          folderList (*findInside<juce::FileSearchPathListComponent> (dialog)),
          rows (*findInside<juce::ListBox> (folderList))
    {
    }

    juce::Rectangle<int> getPlace (int row) const
    {
        return dialog.getLocalArea (&rows, rows.getRowPosition (row, false));
    }

    /** The list has room for the row, on the page that the dialog scrolls. */
    bool hasRoomFor (int row) const
    {
        // Compares places on the page and not in the dialog, so the answer does not depend on how
        // far the page is scrolled.
        const auto& page = *findInside<juce::Viewport> (dialog)->getViewedComponent();
        return rows.getLocalBounds().contains (rows.getRowPosition (row, false))
               && page.getLocalBounds().contains (page.getLocalArea (&rows, rows.getRowPosition (row, false)));
    }

    /** The dialog shows the row's room. */
    bool shows (int row) const { return hasRoomFor (row) && dialog.getLocalBounds().contains (getPlace (row)); }

    // The order of these three matters: they are initialised in it, and each is searched for
    // inside the one before. That way rows is the list of folders and not the list of missing
    // files.
    FolvyFileDialog& dialog;
    juce::FileSearchPathListComponent& folderList;
    juce::ListBox& rows;
};

// Over the missing files, in the room that an editor of the usual size leaves between its toolbar and its status bar.
TEST (MissingFilesPanel, TheWheelOverTheListBringsTheFoldersBelowIntoView)
{
    const auto clients = clientsMissing (filesOfAProject);

    missingFiles().getSearchPath() = foldersOf ({ "first", "second" });
    LayoutStore layout;
    Editor editor (layout);
    editor.setSize (800, 600 - 2 * sizes::unit);
    const FolderRows folders (editor);
    // The second folder must be out of sight at first, or the wheel would prove nothing.
    ASSERT_FALSE (folders.shows (1));

    // Where the pointer is, as JUCE finds it: the deepest component there.
    auto& files = *findInside<juce::ListBox> (folders.dialog);
    const auto pointer = folders.dialog.getLocalArea (&files, files.getRowPosition (0, false)).getCentre();
    auto* underPointer = folders.dialog.getComponentAt (pointer);
    // The pointer has to be over the list of files, as the question is whether a turn of the wheel
    // there moves the page.
    ASSERT_TRUE (files.isParentOf (underPointer));

    // A negative turn goes down. The pointer keeps its place in the dialog while the page moves,
    // so its place in the component is worked out again for each notch.
    for (int notch = 0; notch < wheelNotchesOfAGesture; ++notch)
        turnWheel (*underPointer, -wheelNotch, underPointer->getLocalPoint (&folders.dialog, pointer));

    EXPECT_TRUE (folders.shows (1)) << folders.getPlace (1).toString();
    missingFiles().clear();
}

// Other instances may find more files missing, or go, while the panel is open.
TEST (MissingFilesPanel, FilesThatComeOrGoWhileItIsOpenChangeTheRoomOnThePage)
{
    auto clients = clientsMissing (1);

    missingFiles().getSearchPath() = foldersOf ({ "first", "second" });
    LayoutStore layout;
    Editor editor (layout);
    editor.setSize (800, 600 - 2 * sizes::unit);
    const FolderRows folders (editor);
    auto& files = *findInside<juce::ListBox> (folders.dialog);
    const auto& page = *findInside<juce::Viewport> (folders.dialog)->getViewedComponent();
    // Clears the queue after opening, so that the changes below come from the clients alone.
    deliverMessages();

    // Starts at 1, since one client is there already, and so ends with filesOfAProject of them.
    for (int i = 1; i < filesOfAProject; ++i)
        clients.push_back (clientMissing (writeSample ("later/" + juce::String (i) + ".wav")));

    deliverMessages();
    ASSERT_EQ (files.getModel()->getNumRows(), filesOfAProject);
    // The last row has to fit without scrolling inside the list, and the folders below must keep
    // their room as well.
    EXPECT_TRUE (files.getLocalBounds().contains (files.getRowPosition (filesOfAProject - 1, false)));
    EXPECT_TRUE (folders.hasRoomFor (1));

    // The clients that are destroyed take their entries with them. With one file left, the page
    // should be no taller than the dialog again.
    clients.resize (1);
    deliverMessages();
    EXPECT_EQ (page.getHeight(), folders.dialog.getHeight());
    missingFiles().clear();
}

TEST (MissingFilesPanel, FoldersDroppedOnItsListGetRoomOnThePage)
{
    const auto clients = clientsMissing (filesOfAProject);

    missingFiles().getSearchPath() = foldersOf ({ "first" });
    LayoutStore layout;
    Editor editor (layout);
    const FolderRows folders (editor);
    const auto dropped = foldersOf ({ "second", "third" });

    // JUCE's list takes dropped paths only if they are directories, so these have to exist.
    for (int i = 0; i < dropped.getNumPaths(); ++i)
        ASSERT_TRUE (dropped[i].createDirectory());

    // The text of a search path has semicolons between its folders, so the split gives one name
    // for each.
    folders.folderList.filesDropped (juce::StringArray::fromTokens (dropped.toString(), ";", {}), 0, 0);
    ASSERT_EQ (folders.folderList.getPath().getNumPaths(), 3);
    // The page may follow the list only with a later message, so this runs until there is room for
    // the third row.
    EXPECT_TRUE (runUntil ([&] { return folders.hasRoomFor (2); }));
    missingFiles().clear();
}

TEST (MissingFilesPanel, AFileChosenInARowIsCheckedAndCancelLoadsNothing)
{
    const auto moved = writeSample ("elsewhere/a.wav");
    const auto client = clientMissing (moved);
    LayoutStore layout;
    Editor editor (layout);

    auto* box = findInside<juce::FilenameComponent> (editor);

    // The box shows only what "ok" would load.
    for (const auto& chosen : { moved, writeSample ("other.wav", 0.25f) })
    {
        box->setCurrentFile (chosen, true, juce::sendNotificationSync);
        // The first choice has the right digest and is taken. The second has another level, so it
        // is refused and the first one stays.
        EXPECT_EQ (missingFiles().getFile (0)->getFile(), moved);
        // The box itself may still show the refused file until the messages are delivered.
        deliverMessages();
        EXPECT_EQ (box->getCurrentFile(), moved);
    }

    press (editor, "cancel");
    EXPECT_FALSE (editor.isCovered());
    // Cancelling drops the accepted choice too: the client has no data and still refers to the
    // path it was stored with.
    EXPECT_FALSE (client->hasData());
    EXPECT_EQ (client->getFile(), Scratch::file ("a.wav"));
}

TEST (MissingFilesPanel, OutlivesItsEditorButNotTheInstancesThatItAsksFor)
{
    auto first = clientMissing (writeSample ("elsewhere/a.wav")),
         second = clientMissing (writeSample ("elsewhere/b.wav"));
    LayoutStore layout;
    // Optional, so that the editor can go and come again over the same layout.
    std::optional<Editor> editor (layout);

    editor.reset();
    // One client goes while no editor exists, so the panel built next must start with the other
    // one's file.
    first.reset();
    deliverMessages();
    editor.emplace (layout);
    // No search has been made, so the box shows the path where the file is missing.
    EXPECT_EQ (findInside<juce::FilenameComponent> (*editor)->getCurrentFile(), Scratch::file ("b.wav"));

    editor.reset();
    second.reset();
    deliverMessages();
    editor.emplace (layout);
    // With both clients gone nothing is missing, and the new editor gets no panel although it asks
    // for one.
    EXPECT_FALSE (editor->isCovered());
}

TEST (MissingFilesPanel, AsAWindowItIsShownOnlyIfFilesAreMissing)
{
    ScriptedUser user;
    // With an empty list no window may open, so the user is asked nothing.
    missingFiles().showModal (nullptr);
    EXPECT_EQ (user.numQuestions, 0);

    const auto moved = writeSample ("elsewhere/a.wav");
    const auto client = clientMissing (moved);
    auto folders = foldersOf ({ "elsewhere" });

    // Plays the user in the open window: both buttons are pressed in its content, in the order
    // that loading needs.
    user.withWindow = [] (juce::DialogWindow::LaunchOptions& window)
    {
        press (*window.content, "search");
        press (*window.content, "ok");
    };

    // Nobody enters a folder in the window, so the search can only use the ones passed here. The
    // client has its file as soon as the call returns.
    missingFiles().showModal (&folders);
    EXPECT_EQ (client->getDataFile(), moved);
}

} // namespace
} // namespace vrnx::test
