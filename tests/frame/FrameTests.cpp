/*
 * Checks the state that a frame saves and restores: the form of its document, what comes back,
 * what is refused or corrected, and how threads share it. States travel as binary blocks through
 * saveState and restoreState, and wrap() makes such a block from XML text. Other tests cover the
 * host's access to parameters and the reset. In the thread tests an OpenEditor object on the
 * frame's StateGate stands for an open editor, which makes a restore on another thread turn to the
 * message thread.
 */
#include "support/Messages.h"
#include "support/TestProduct.h"

#include <thread>

namespace vrnx::test
{
namespace
{

// Joins the names in document order, so one comparison covers missing, added and reordered
// attributes alike.
juce::String listAttributes (const juce::XmlElement& element)
{
    juce::StringArray names;

    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));

    return names.joinIntoString (" ");
}

juce::String listChildren (const juce::XmlElement& element)
{
    juce::StringArray tags;

    for (const auto* child : element.getChildIterator())
        tags.add (child->getTagName());

    return tags.joinIntoString (" ");
}

// The text must be well-formed, since parseXML gives null otherwise and the result is
// dereferenced.
juce::MemoryBlock wrap (const juce::String& document)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (document), block);
    return block;
}

TEST (Frame, TheStateDocumentKeepsItsForm)
{
    TestInstance instance;
    const auto state = instance.frame.createStateXml();

    EXPECT_EQ (state->getTagName(), "Tester");
    EXPECT_EQ (listAttributes (*state), "instanceid guiw guih bypassed version");
    EXPECT_EQ (listChildren (*state), "KEYMAPPINGS presetlistbase parameters note");
    EXPECT_EQ (state->getIntAttribute ("guiw"), 900);
    EXPECT_EQ (state->getIntAttribute ("guih"), 500);
    EXPECT_EQ (state->getStringAttribute ("bypassed"), "0");
    // These digits come from 1.7 held as a float and written out as a double.
    EXPECT_EQ (state->getStringAttribute ("version"), "1.700000047683716");
    // Only the differences from the default keys are stored. The last argument makes the order of
    // attributes count as well.
    EXPECT_TRUE (
        state->getFirstChildElement()->isEquivalentTo (instance.frame.getKeyMappings()->createXml (true).get(), false));
    EXPECT_EQ (state->getChildByName ("parameters")->getStringAttribute ("name"), "pluginParameters");

    const auto& list = *state->getChildByName ("presetlistbase");
    EXPECT_EQ (listAttributes (list), "type id lastfile");
    EXPECT_EQ (list.getStringAttribute ("type"), "Tester");
    EXPECT_EQ (listChildren (list), "preset");
    EXPECT_EQ (listAttributes (*list.getFirstChildElement()), "type version name");
    // The list writes a preset element even when none has been chosen, under this placeholder
    // name.
    EXPECT_EQ (list.getFirstChildElement()->getStringAttribute ("name"), "(select preset)");
}

TEST (Frame, AStateComesBackInAFreshInstance)
{
    TestInstance old, fresh;
    const auto file = old.product.savePreset ("mine");
    // The values change after the preset is saved, so the state has to carry the live ones and not
    // just point to the file.
    old.product.level.setValue (7.0);
    old.product.note = "edited since";
    old.frame.setEditorSize (640, 480);
    old.frame.setBypassed (true);

    // Gives the fresh instance a step to undo, which must be gone after the restore because it
    // belongs to the values replaced.
    fresh.product.tone.setValue (1.0, &fresh.history, "tone");
    ChangeCounter changes (fresh.frame);
    restoreState (fresh.frame, saveState (old.frame));

    // Compares the whole blocks, so a value that failed to travel shows here even if no line below
    // names it.
    EXPECT_EQ (saveState (fresh.frame), saveState (old.frame));
    EXPECT_EQ (fresh.product.level.getValue(), 7.0);
    EXPECT_EQ (fresh.product.note, "edited since");
    EXPECT_EQ (fresh.presets.getCurrentPresetName(), "mine");
    EXPECT_EQ (fresh.presets.getCurrentFile(), file);
    EXPECT_TRUE (fresh.frame.isBypassed());
    EXPECT_FALSE (fresh.history.canUndo());
    EXPECT_FALSE (fresh.frame.isSuspended());
    // However many parts a restore replaces, listeners hear of it once.
    EXPECT_EQ (changes.take(), 1);
}

TEST (Frame, AProductWithoutPresetsIsRestoredDirectly)
{
    // Without a preset list the document has no presetlistbase element, and parameters and note
    // have to reach the product without it.
    struct Plain : TestProduct
    {
        explicit Plain (VRNXFrame& owner) : TestProduct (owner) {}
        PresetListBase* getPresetList() override { return nullptr; }
    };

    VRNXFrame old, fresh;
    auto* source = new Plain (old);
    auto* copy = new Plain (fresh);
    source->level.setValue (2.0);
    source->note = "plain";

    restoreState (fresh, saveState (old));

    EXPECT_EQ (listChildren (*old.createStateXml()), "KEYMAPPINGS parameters note");
    EXPECT_EQ (copy->level.getValue(), 2.0);
    EXPECT_EQ (copy->note, "plain");
}

TEST (Frame, AStateThatIsRefusedLosesNothing)
{
    TestInstance instance;
    instance.product.note = "precious";
    // The recorded step shows whether a refused state touches the history, which a comparison of
    // states alone would not reveal.
    instance.product.level.setValue (1.0, &instance.history, "level");

    const auto good = saveState (instance.frame);
    const juce::MemoryBlock truncated (good.getData(), good.getSize() / 2), noise ("not a state at all", 18);

    // Nothing at all, half a state, 18 bytes of plain text and a document with a foreign root tag:
    // each must be refused before anything changes, even the width that the last one brings.
    for (const auto& state : { juce::MemoryBlock(), truncated, noise, wrap (R"(<Other guiw="300" bypassed="1"/>)") })
    {
        restoreState (instance.frame, state);
        EXPECT_EQ (saveState (instance.frame), good);
        EXPECT_TRUE (instance.history.canUndo());
    }

    // These have the right root but nothing to take over: no content, a preset list of another
    // type, and a key for a command that is not registered. What a document leaves out keeps its
    // present value.
    for (const auto* document :
         { "<Tester/>", R"(<Tester><presetlistbase type="Other"><preset/></presetlistbase></Tester>)",
           R"(<Tester><KEYMAPPINGS><MAPPING commandId="9" key="a"/></KEYMAPPINGS></Tester>)" })
    {
        restoreState (instance.frame, wrap (document));
        EXPECT_EQ (saveState (instance.frame), good) << document;
    }
}

TEST (Frame, AbsurdStoredValuesAreMadeSane)
{
    TestInstance instance;
    instance.product.savePreset ("mine");
    // The width is cut to the maximum and the negative height raised to the minimum. The relative
    // path counts as none, so the file of the preset just saved does not stay current either.
    restoreState (instance.frame, wrap (R"(<Tester guiw="2000000000" guih="-4">
                                             <presetlistbase type="Tester" lastfile="relative.xml"/></Tester>)"));

    EXPECT_EQ (instance.frame.getEditorWidth(), VRNXFrame::maxEditorWidth);
    EXPECT_EQ (instance.frame.getEditorHeight(), VRNXFrame::minEditorHeight);
    EXPECT_EQ (instance.presets.getCurrentFile(), juce::File());
}

TEST (Frame, TheStoredPresetFileIsKeptAsWrittenOrIsNone)
{
    // What the system would find at the path; "~" is no folder to it, and a path that is not absolute counts as none.
    const struct
    {
        // The ".." must stay in the path. If "/a/link" is a symbolic link, the system goes up from
        // the link's target, so shortening the text to "/a/x.xml" could name another file.
        const char *written, *kept;
    } cases[]
    {
        { "relative.xml", "" },
#if JUCE_WINDOWS
            { "C:\\a\\..\\..\\b\\x.xml", "C:\\a\\..\\..\\b\\x.xml" }, { "C:/a/x.xml", "C:\\a\\x.xml" },
#else
            { "~/x.xml", "" }, { "/a/link/../x.xml", "/a/link/../x.xml" },
#endif
    };

    for (const auto& [written, kept] : cases)
    {
        TestInstance instance;
        restoreState (instance.frame, wrap ("<Tester><presetlistbase type=\"Tester\" lastfile=\""
                                            + juce::String (written) + "\"/></Tester>"));
        EXPECT_EQ (instance.presets.getCurrentFile().getFullPathName(), kept) << written;
    }
}

TEST (Frame, KeyMappingsTravelWithTheState)
{
    TestInstance old, fresh;
    // Both frames register the command, since a mapping for an unknown one is not taken over.
    juce::ApplicationCommandInfo command (42);
    command.setInfo ("answer", {}, "edit", 0);
    old.frame.registerCommand (command);
    fresh.frame.registerCommand (command);
    old.frame.getKeyMappings()->addKeyPress (42, juce::KeyPress (juce::KeyPress::F5Key));

    restoreState (fresh.frame, saveState (old.frame));

    EXPECT_EQ (fresh.frame.getKeyMappings()->findCommandForKeyPress (juce::KeyPress (juce::KeyPress::F5Key)), 42);
    EXPECT_EQ (fresh.frame.getMenuForIndex (0, fresh.frame.getMenuBarNames()[0]).getNumItems(), 1);
}

TEST (Frame, TheHostAutomatesParametersByPositionAndWithoutUndo)
{
    struct Host : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            heard << index << "=" << value << " ";
        }

        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        juce::String heard;
    } host;

    // Declared after the listener and so destroyed before it, which means the frame never holds a
    // listener that is gone.
    TestInstance instance;
    auto& frame = instance.frame;
    frame.addListener (&host);

    // There are two parameters, level at 0 and tone at 1, so -1 and 2 lie just outside and must do
    // nothing.
    for (const auto index : { -1, 1, 2 })
    {
        frame.setParameter (index, 0.75f);
        frame.notifyHostOfParameter (index);
    }

    frame.notifyHostOfParameterObject (&instance.product.level);

    // Tone is heard once although it was set and then announced, so setting alone tells the host
    // nothing. Level is found by its object and sends its value of 5 as 0.5.
    EXPECT_EQ (host.heard, "1=0.75 0=0.5 ");
    // The host's 0.75 is a position within the range, which for tone means the value 0.5.
    EXPECT_EQ (instance.product.tone.getValue(), 0.5);
    EXPECT_FALSE (instance.history.canUndo());
    // Name and text are empty for index 2, so only "tone" is left of the sum.
    EXPECT_EQ (frame.getParameterName (1) + frame.getParameterName (2) + frame.getParameterText (2), "tone");
    EXPECT_EQ (frame.getParameter (2), 0.0f);
    // Channels count from 0 in stereo pairs: 3 is the right side of the second pair, 0 the left
    // side of the first.
    EXPECT_EQ (frame.getInputChannelName (3) + ", " + frame.getOutputChannelName (0), "In 2 R, Out 1 L");
}

TEST (Frame, ResettingIsAnnouncedBeforeAndAfter)
{
    struct Witness : TestInstance,
                     juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            // Notes the phase together with the product's note, which shows whether the listener
            // was called before or after the note was cleared.
            seen << (frame.isResetting() ? "resetting:" : "done:") << product.note << " ";
        }

        juce::String seen;
    } witness;

    witness.product.note = "old";
    witness.product.level.setValue (1.0, &witness.history, "level");
    witness.frame.addChangeListener (&witness);

    EXPECT_TRUE (witness.frame.resetToDefaults());
    // The first call still sees the old note. At the second it is empty, so nothing stands between
    // "done:" and the blank.
    EXPECT_EQ (witness.seen, "resetting:old done: ");
    EXPECT_FALSE (witness.history.canUndo());
}

/** Runs the message loop until the work has been done on each of some threads. */
void runOnThreads (int numThreads, const std::function<void()>& work)
{
    std::atomic<int> numFinished { 0 };
    std::vector<std::thread> threads;

    for (int i = 0; i < numThreads; ++i)
        threads.emplace_back (
            [&]
            {
                work();
                ++numFinished;
            });

    // Joining at once would block this thread while the others may need it to answer messages, so
    // the loop runs until all have finished. The joins then keep the captured references valid to
    // the end.
    EXPECT_TRUE (runUntil ([&] { return numFinished == numThreads; }, 100000));

    for (auto& thread : threads)
        thread.join();
}

TEST (FrameThreads, SeveralThreadsSaveAndRestoreWithOrWithoutAnEditor)
{
    TestInstance instance;
    instance.product.note = "the same all along";
    const auto state = saveState (instance.frame);

    const auto saveAndRestore = [&]
    {
        for (int i = 0; i < 20; ++i)
        {
            restoreState (instance.frame, state);
            // All threads restore the same state, so the result must be equal in whatever order
            // they take turns.
            EXPECT_EQ (saveState (instance.frame), state);
        }
    };

    runOnThreads (3, saveAndRestore);

    // Lasts to the end of the test, so the second run does the same work with an editor counted as
    // open.
    const StateGate::OpenEditor editor (instance.frame.getStateGate());
    runOnThreads (3, saveAndRestore);
}

TEST (FrameThreads, TheMessageThreadIsBorrowedOnlyForAnOpenEditor)
{
    StateGate gate;
    // Asks for access on the calling thread and tells whether that involved the editor or the
    // message thread.
    const auto borrows = [&]
    {
        const StateGate::Access access (gate);
        return access.isEditorRunning() || juce::MessageManager::existsAndIsLockedByCurrentThread();
    };

    runOnThreads (1, [&] { EXPECT_FALSE (borrows()); });

    const StateGate::OpenEditor editor (gate);
    runOnThreads (1, [&] { EXPECT_TRUE (borrows()); });
}

TEST (FrameThreads, AHostWhoseMessageThreadWaitsForTheRestoreDoesNotDeadlock)
{
    TestInstance old, fresh;
    old.product.note = "arrived";
    const auto state = saveState (old.frame);
    const StateGate::OpenEditor editor (fresh.frame.getStateGate());

    // This thread sits in join() and runs no messages, so a restore that insisted on its answer
    // would never return.
    std::thread ([&] { restoreState (fresh.frame, state); }).join();

    // The editor's thread may have been in the middle of anything, so the restore waits for it. A save meanwhile
    // gives what is to come.
    EXPECT_EQ (fresh.product.note, "");
    // The restore is still pending, but a save already gives the new state, so a host that saves
    // right away does not get the old one back.
    EXPECT_EQ (saveState (fresh.frame), state);

    deliverMessages();
    EXPECT_EQ (fresh.product.note, "arrived");
}

} // namespace
} // namespace vrnx::test
