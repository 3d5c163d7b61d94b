/*
 * Checks the preset list against real files in a user and a factory folder: what the menu shows,
 * how stepping, loading, saving and undoing change the current preset, and which files are
 * refused. The shared fixture is itself an instance with a product, a preset list and an undo
 * history, plus a scripted user whose answers are set before the call that asks. Most checks tell
 * presets apart by the level they were saved with. Saving also makes a file current, so the last
 * save decides where a test starts.
 */
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/ScriptedUser.h"
#include "support/TestProduct.h"

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

#if JUCE_LINUX
    #include <sys/inotify.h>
    #include <unistd.h>
#endif

namespace vrnx::test
{
namespace
{

struct PresetLists : testing::Test,
                     TestInstance
{
    // Returns the file really written, which has .xml appended if the path came without it:
    // "drums/kick" becomes drums/kick.xml. savePresetFile gives null when it fails, so this is
    // only for paths that can be written.
    juce::File save (const juce::File& file, double level)
    {
        product.level.setValue (level);
        return presets.savePresetFile (file)->getFile();
    }

    juce::File userFile (const juce::String& path) const { return presets.getUserFolder().getChildFile (path); }
    juce::File factoryFile (const juce::String& path) const { return presets.getFactoryFolder().getChildFile (path); }

    // Bypasses the preset list, so a test can plant files that saving would not make. create also
    // makes missing parent folders, which replaceWithText does not.
    static juce::File write (const juce::File& file, const juce::String& text)
    {
        file.create();
        file.replaceWithText (text);
        return file;
    }

    // The target is stored as text, so a relative one such as ".." is resolved from the folder
    // holding the link. A failed ASSERT_TRUE leaves this helper but not the test that called it.
    static void link (const juce::File& file, const juce::String& target)
    {
        ASSERT_TRUE (juce::File::createSymbolicLink (file, target, false)) << file.getFullPathName();
    }

    ScriptedUser user;
};

TEST_F (PresetLists, TheMenuShowsBothFoldersAndLoadsAChoiceUndoably)
{
    save (factoryFile ("init"), 1.0);
    save (userFile ("drums/kick"), 2.0);
    save (userFile ("bass"), 3.0);
    // Extension and type are matched without regard to case, and the menu shows the name stored in
    // the file, so this appears as shout.
    write (userFile ("other case.XML"), "<preset type='TESTER' name='shout'/>");
    // A different type, broken XML and a different extension keep these three out, and the folder
    // foreign vanishes with its only file.
    write (userFile ("foreign/synth.xml"), "<preset type='Other' name='synth'/>");
    write (userFile ("broken.xml"), "<pre");
    write (userFile ("text.txt"), "<preset type='Tester' name='text'/>");

    user.menuChoice = "user/drums/kick";
    // Without a history the choice is returned but not loaded: the level stays at the 3.0 of bass,
    // which was saved last.
    EXPECT_EQ (presets.showPresetMenu (nullptr)->getName(), "kick");
    EXPECT_EQ (product.level.getValue(), 3.0);
    EXPECT_EQ (user.getMenuTexts(), "factory, factory/init, user, user/bass, user/drums, user/drums/kick, user/shout");
    EXPECT_NE (user.findMenuItem ("user/bass")->image, nullptr);
    EXPECT_EQ (user.findMenuItem ("user/shout")->image, nullptr);

    presets.showPresetMenu (&history);
    EXPECT_EQ (product.level.getValue(), 2.0);
    EXPECT_EQ (presets.getCurrentFile(), userFile ("drums/kick.xml"));

    history.undo();
    EXPECT_EQ (product.level.getValue(), 3.0);
}

TEST_F (PresetLists, SteppingGoesFromTheUsersFilesToTheFactorysAndStopsAtTheEnds)
{
    save (factoryFile ("a"), 3.0);
    save (userFile ("c"), 2.0);
    save (userFile ("b"), 1.0);
    // The list runs b, c, a: the user's files by name, then the factory's. b was saved last, so
    // stepping starts at the first entry.
    EXPECT_FALSE (presets.hasPreviousPreset());

    for (const auto level : { 2.0, 3.0, 3.0 })
    {
        presets.loadNextPreset (nullptr);
        EXPECT_EQ (product.level.getValue(), level);
    }

    presets.loadPreviousPreset (nullptr);
    EXPECT_EQ (presets.getCurrentPresetName(), "c");

    // Wrapped around the three files, -4 becomes index 2, which is a. Clamping it to 0 would have
    // given b.
    presets.loadPresetAtIndex (-4);
    EXPECT_EQ (presets.getCurrentPresetName(), "a");

    save (Scratch::file ("elsewhere"), 4.0);
    EXPECT_FALSE (presets.hasNextPreset() || presets.hasPreviousPreset());
}

#if ! JUCE_WINDOWS
TEST_F (PresetLists, AFolderThatLoopsOrHoldsAPipeOpensAtOnceAndListsEachPresetOnce)
{
    save (factoryFile ("init"), 1.0);
    save (userFile ("a"), 2.0);
    save (userFile ("sub/b"), 3.0);

    // The first three links lead back to the folder being walked or above it, so following them
    // blindly would go round in circles. The last two are second ways to files that are listed
    // already.
    link (userFile ("again"), ".");
    link (userFile ("sub/up"), "..");
    link (userFile ("sub/top"), presets.getUserFolder().getParentDirectory().getFullPathName());
    link (userFile ("beside"), "sub");
    link (factoryFile ("theirs"), presets.getUserFolder().getFullPathName());

    // Opening it would wait until something wrote into it.
    ASSERT_EQ (mkfifo (userFile ("pipe.xml").getFullPathName().toRawUTF8(), 0600), 0);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    presets.showPresetMenu (nullptr);
    const auto files = presets.getPresetFiles();
    presets.findDefaultPresetFile();
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 1000.0);

    EXPECT_EQ (user.getMenuTexts(), "factory, factory/init, user, user/a, user/sub, user/sub/b");
    EXPECT_EQ (files.joinIntoString ("\n"),
               juce::StringArray (userFile ("a.xml").getFullPathName(), userFile ("sub/b.xml").getFullPathName(),
                                  factoryFile ("init.xml").getFullPathName())
                   .joinIntoString ("\n"));
}

TEST_F (PresetLists, LinksFromTheUsersFolderIntoTheFactorysLeaveItsPresetsInTheirPlace)
{
    save (factoryFile ("default"), 1.0);
    save (factoryFile ("init"), 2.0);
    save (userFile ("a"), 3.0);
    save (userFile ("sub/b"), 4.0);
    // Both links make the factory's presets reachable from the user's folder as well. Listed by
    // such a path, they would count as the user's and move ahead of their proper place.
    link (userFile ("factory"), presets.getFactoryFolder().getFullPathName());
    link (userFile ("sub/above the factory"), presets.getFactoryFolder().getParentDirectory().getFullPathName());
    presets.loadInitPreset();

    presets.showPresetMenu (nullptr);
    EXPECT_EQ (user.getMenuTexts(), "factory, factory/default, factory/init, user, user/a, user/sub, user/sub/b");
    EXPECT_EQ (presets.getCurrentFile(), factoryFile ("init.xml"));
    EXPECT_EQ (presets.getPreviousPresetFile(), factoryFile ("default.xml"));
    EXPECT_EQ (presets.findDefaultPresetFile(), factoryFile ("default.xml"));
}
#endif

TEST_F (PresetLists, TheMenuShowsWhatAnotherInstanceHasSavedOrChangedSinceItLastOpened)
{
    save (userFile ("mine"), 1.0);
    // Lets this instance read the folder once, so that anything it remembers is out of date after
    // the changes below.
    presets.showPresetMenu (nullptr);

    TestInstance other;
    other.product.level.setValue (2.0);
    other.presets.savePresetFile (userFile ("theirs"));
    write (userFile ("mine.xml"), "<preset type='Tester' name='renamed'/>");

    presets.showPresetMenu (nullptr);
    EXPECT_EQ (user.getMenuTexts(), "factory, user, user/renamed, user/theirs");

    user.menuChoice = "user/theirs";
    presets.showPresetMenu (&history);
    EXPECT_EQ (product.level.getValue(), 2.0);
}

TEST_F (PresetLists, TheInitPresetIsCurrentAtFirstButIsNotApplied)
{
    EXPECT_EQ (presets.getCurrentPresetName(), "(select preset)");
    EXPECT_TRUE (presets.isCurrentPresetUnchanged());

    const auto init = save (factoryFile ("init"), 9.0);
    TestInstance fresh;

    EXPECT_EQ (fresh.presets.getCurrentPresetName(), "init");
    EXPECT_EQ (fresh.presets.getCurrentFile(), init);
    // The new instance keeps its own starting value, not the 9.0 stored in the init file.
    EXPECT_EQ (fresh.product.level.getValue(), 5.0);
}

TEST_F (PresetLists, WhetherThePresetIsUnchangedFollowsEditsLoadsAndSaves)
{
    // The flag is checked here after pending messages were delivered. After a load or a save it is
    // read without that, so there it must be right at once.
    const auto edit = [this] (double level)
    {
        product.level.setValue (level, &history, "level");
        deliverMessages();
        EXPECT_FALSE (presets.isCurrentPresetUnchanged());
    };

    const auto file = save (userFile ("a"), 1.0);
    EXPECT_TRUE (presets.isCurrentPresetUnchanged());

    edit (2.0);
    presets.loadPreset (presets.createPreset (file), nullptr);
    EXPECT_TRUE (presets.isCurrentPresetUnchanged());

    edit (3.0);
    presets.savePresetFile (file);
    EXPECT_TRUE (presets.isCurrentPresetUnchanged());
}

TEST_F (PresetLists, AFileThatIsNoPresetOfTheListIsRefused)
{
    product.note = "precious";
    save (userFile ("good"), 1.0);
    const auto before = saveState (frame);

    for (const auto& file : { write (userFile ("cut.xml"), "<preset type='Tester'><note"),
                              write (userFile ("foreign.xml"), "<preset type='Other'/>"),
                              write (userFile ("empty.xml"), {}), userFile ("missing.xml"), userFile ({}) })
    {
        EXPECT_EQ (presets.loadPreset (presets.createPreset (file), &history), nullptr);
        EXPECT_EQ (saveState (frame), before);
    }
}

TEST_F (PresetLists, UndoingAPresetChangeBringsBackTheUnsavedState)
{
    const auto other = save (userFile ("other"), 1.0);
    save (userFile ("mine"), 2.0);
    product.note = "unsaved";
    const auto before = saveState (frame);

    // other was saved before the note was set, so loading it clears the note. Neither file
    // contains "unsaved", so the undo has to bring it back from what the action kept.
    history.perform (new PresetListBase::UndoablePresetChange (presets, other));
    EXPECT_EQ (product.note, "");
    EXPECT_EQ (presets.getCurrentPresetName(), "other");

    history.undo();
    EXPECT_EQ (saveState (frame), before);
}

TEST_F (PresetLists, SavingWarnsAboutTheFileThatIsReallyWritten)
{
    // The chosen path has no extension, so a check for an existing file has to look for mine.xml
    // and not for mine.
    user.fileChoice = userFile ("mine");
    EXPECT_EQ (presets.createTaggedItem()->getFile(), userFile ("mine.xml"));
    EXPECT_EQ (user.numQuestions, 1);

    product.note = "newer";
    // The same choice now meets an existing mine.xml. As confirms is not set yet, nothing is saved
    // and the old content stays.
    EXPECT_EQ (presets.savePresetAs(), nullptr);
    EXPECT_EQ (user.fileQuestion.start, userFile ("mine.xml"));
    EXPECT_FALSE (userFile ("mine.xml").loadFileAsString().contains ("newer"));

    user.confirms = true;
    EXPECT_NE (presets.savePresetAs(), nullptr);
    EXPECT_TRUE (userFile ("mine.xml").loadFileAsString().contains ("newer"));
}

TEST_F (PresetLists, SavingAFactoryPresetStartsInTheUserFolder)
{
    save (factoryFile ("init"), 1.0);
    presets.savePresetAs();
    EXPECT_EQ (user.fileQuestion.start, presets.getUserFolder());

    save (factoryFile ("deeper/bass"), 1.0);
    presets.savePresetAs();
    EXPECT_EQ (user.fileQuestion.start, presets.getUserFolder());
}

TEST_F (PresetLists, ChoosingAPresetByMenuEndsWhatCouldBeRedoneAndIsUndoneWithItsName)
{
    save (userFile ("a"), 1.0);
    save (userFile ("b"), 2.0);
    product.level.setValue (3.0, &history, "level");
    history.undo();
    ASSERT_TRUE (history.canRedo());

    // Its value is the one in place, so the product records nothing.
    user.menuChoice = "user/b";
    history.beginNewTransaction ("change preset");
    presets.showPresetMenu (&history);
    // An UndoManager drops what could be redone when a new action is performed, so choosing b has
    // to perform one although no value changes. Otherwise a redo would set 3.0 while b is current.
    EXPECT_FALSE (history.canRedo());
    EXPECT_EQ (product.level.getValue(), 2.0);

    user.menuChoice = "user/a";
    history.beginNewTransaction ("change preset");
    presets.showPresetMenu (&history);
    EXPECT_EQ (presets.getCurrentPresetName(), "a");

    history.undo();
    EXPECT_EQ (presets.getCurrentPresetName(), "b");
    EXPECT_EQ (presets.getCurrentFile(), userFile ("b.xml"));
    EXPECT_EQ (product.level.getValue(), 2.0);

    history.redo();
    EXPECT_EQ (presets.getCurrentPresetName(), "a");
    EXPECT_EQ (presets.getCurrentFile(), userFile ("a.xml"));
    EXPECT_EQ (product.level.getValue(), 1.0);
}

TEST_F (PresetLists, UndoingAStepToAPresetBringsBackTheNameBefore)
{
    const auto next = save (userFile ("b"), 2.0);
    save (userFile ("a"), 1.0);

    history.beginNewTransaction ("change preset");
    // Takes whichever step leads to next, so the test does not depend on how the two files are
    // ordered.
    presets.getNextPresetFile() == next ? presets.loadNextPreset (&history) : presets.loadPreviousPreset (&history);
    EXPECT_EQ (presets.getCurrentFile(), next);
    EXPECT_EQ (product.level.getValue(), 2.0);

    history.undo();
    EXPECT_EQ (presets.getCurrentPresetName(), "a");
    EXPECT_EQ (presets.getCurrentFile(), userFile ("a.xml"));
    EXPECT_EQ (product.level.getValue(), 1.0);
}

#if JUCE_LINUX
/** Counts the times that a file is opened from its making on. */
class Opens
{
public:
    // The file must exist already, or there is nothing to watch. Non-blocking mode makes read fail
    // once no event is waiting, which ends the loop in take.
    explicit Opens (const juce::File& file) : watch (inotify_init1 (IN_NONBLOCK))
    {
        // Identical events in a row are merged into one, and the closing of each file is what keeps them apart.
        inotify_add_watch (watch, file.getFullPathName().toRawUTF8(), IN_OPEN | IN_CLOSE);
    }

    ~Opens() { close (watch); }

    /** Those since the last call. */
    int take()
    {
        int count = 0;
        alignas (inotify_event) char events[4096];

        // read returns whole events, several at a time if they fit. Each has a header and len
        // bytes of name, where len is 0 for a watch on a file itself: one opening and one closing
        // make 32 bytes and a count of 1.
        for (ssize_t length; (length = read (watch, events, sizeof (events))) > 0;)
            for (auto* event = events; event < events + length;)
            {
                const auto* header = reinterpret_cast<const inotify_event*> (event);
                count += (header->mask & IN_OPEN) != 0 ? 1 : 0;
                event += sizeof (inotify_event) + header->len;
            }

        return count;
    }

private:
    const int watch;
};

// Reading it again could make current a file other than the one that was loaded.
TEST_F (PresetLists, APresetChosenByMenuIsReadOnce)
{
    const auto chosen = save (userFile ("b"), 2.0);
    save (userFile ("a"), 1.0);
    user.menuChoice = "user/b";
    // Opened once before counting, so that neither the saves nor work done just for a first
    // opening adds to the count.
    presets.showPresetMenu (nullptr);

    Opens opens (chosen);
    presets.showPresetMenu (nullptr);
    const auto byTheMenuAlone = opens.take();
    // Without this, a watch that sees nothing would compare 0 with 0 and pass.
    ASSERT_GE (byTheMenuAlone, 1);

    history.beginNewTransaction ("change preset");
    presets.showPresetMenu (&history);
    EXPECT_EQ (opens.take(), byTheMenuAlone);
    EXPECT_EQ (product.level.getValue(), 2.0);
    EXPECT_EQ (presets.getCurrentFile(), chosen);
}
#endif

TEST_F (PresetLists, AFailedSaveIsReportedAndKeepsTheCurrentPreset)
{
    const auto file = save (userFile ("mine"), 1.0);
    userFile ("taken.xml").createDirectory();

    EXPECT_EQ (presets.savePresetFile (userFile ("taken")), nullptr);
    EXPECT_EQ (presets.getCurrentFile(), file);
    EXPECT_EQ (presets.getCurrentPresetName(), "mine");
}

TEST_F (PresetLists, AnElementIsSavedOnlyInsideTheUserFolder)
{
    const juce::XmlElement element ("content");
    EXPECT_TRUE (presets.savePresetXml (element, "sub/plain"));
    EXPECT_TRUE (userFile ("sub/plain").existsAsFile());

    // The first two climb out of the user folder, the third is absolute, "sub" is a folder since
    // the save above, and the empty name is the user folder itself.
    for (const auto& name :
         juce::StringArray ("../out", "sub/../../out", Scratch::file ("out").getFullPathName(), "sub", ""))
        EXPECT_FALSE (presets.savePresetXml (element, name)) << name;

    EXPECT_TRUE (Scratch::file ({}).findChildFiles (juce::File::findFiles, true, "out").isEmpty());
}

TEST_F (PresetLists, ASnapshotRestoresTheStateButNotTheName)
{
    save (userFile ("first"), 1.0);
    presets.takeSnapshot();
    save (userFile ("second"), 2.0);

    // The single snapshot went to index 0. Asking for index 1, which was not taken, leaves the
    // level at 2.0.
    presets.loadSnapshot (1, nullptr);
    EXPECT_EQ (product.level.getValue(), 2.0);

    presets.loadSnapshot (0, nullptr);
    EXPECT_EQ (product.level.getValue(), 1.0);
    EXPECT_EQ (presets.getCurrentPresetName(), "second");
}

TEST_F (PresetLists, TheUsersDefaultGoesBeforeTheFactorysAndThatBeforeAnyOther)
{
    EXPECT_EQ (presets.loadDefaultPreset(), nullptr);

    const auto any = save (userFile ("sub/any"), 1.0);
    // With no default in either folder another preset is found, even in a subfolder, but it does
    // not count as a default.
    EXPECT_EQ (presets.findDefaultPresetFile(), any);
    EXPECT_FALSE (presets.hasDefaultPreset());

    save (factoryFile ("default"), 2.0);
    EXPECT_EQ (presets.findDefaultPresetFile(), presets.getFactoryDefaultFile());
    EXPECT_TRUE (presets.hasDefaultPreset());

    presets.saveCurrentAsDefault();
    EXPECT_EQ (presets.loadDefaultPreset()->getFile(), presets.getUserDefaultFile());

    product.note = "declined";
    // A default exists by now, so a menu asks before overwriting it. No menuChoice was set, which
    // declines.
    presets.saveCurrentAsDefault();
    EXPECT_EQ (user.getMenuTexts(), "overwrite current default?");
    EXPECT_FALSE (presets.getUserDefaultFile().loadFileAsString().contains ("declined"));
}

TEST_F (PresetLists, TheInstanceMayBeDeletedWhileTheUserIsAsked)
{
    // These wait for an answer inside the very object that is deleted meanwhile, so they must not
    // touch its members afterwards.
    const std::function<void (TestInstance&)> questions[] {
        [] (auto& doomed) { doomed.presets.showPresetMenu (&doomed.history); },
        [] (auto& doomed) { doomed.presets.createTaggedItem(); },
        [] (auto& doomed) { doomed.presets.openPresetFile(); },
    };

    user.fileChoice = save (userFile ("mine"), 1.0);
    user.menuChoice = "user/mine";

    for (const auto& ask : questions)
    {
        auto doomed = std::make_unique<TestInstance>();
        user.whileAsked = [&] { doomed.reset(); };
        ask (*doomed);
        // Proves that the question was asked, since nothing but whileAsked deletes the instance
        // here.
        EXPECT_EQ (doomed, nullptr);
    }
}

} // namespace
} // namespace vrnx::test
