/*
 * Drives a real VRNXFrameGUI over the frame of a TestInstance, and checks its layout, size
 * storage, help, panels, commands and behaviour beside a second thread. The fixture can replace
 * the editor while frame, product, history and presets live on, which shows what the frame keeps
 * and what goes with the editor. Input comes as button presses, mouse events and commands, and a
 * ScriptedUser answers the questions. Changes that travel as messages show only once
 * deliverMessages or runUntil has run the loop.
 */
#include "frame/views/FrameToolbar.h"
#include "frame/views/ParameterSourceGUI.h"
#include "frame/views/StatusBar.h"
#include "frame/views/VRNXFrameGUI.h"
#include "parameters/views/ParameterAnalyzer.h"
#include "parameters/views/ParameterSlider.h"
#include "presets/views/PresetListGUI.h"
#include "support/Buttons.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Scratch.h"
#include "support/ScriptedUser.h"
#include "support/TestProduct.h"

#include <thread>

namespace vrnx::test
{
namespace
{

// The bases are built before the members, so the frame exists when the editor is made. Destruction
// runs the other way, so the editor goes before the user and the frame.
struct EditorWindow : testing::Test,
                      TestInstance
{
    void reopen()
    {
        // The old editor has to go first. Assigning straight away would build the new one while
        // the old is still open on the same frame.
        editor.reset();
        editor = std::make_unique<VRNXFrameGUI> (frame);
    }

    // Searches the tree of the current editor on each call and gives null if there is no such
    // part. A pointer from before reopen() must not be used after it.
    template <typename Part>
    Part* find()
    {
        return findInside<Part> (*editor);
    }

    bool invoke (juce::CommandID id) { return editor->perform (juce::ApplicationCommandTarget::InvocationInfo (id)); }

    ScriptedUser user;
    std::unique_ptr<VRNXFrameGUI> editor = std::make_unique<VRNXFrameGUI> (frame);
};

TEST_F (EditorWindow, ItsPartsShareTheHeightByTheWidthAndItReopensAtTheSameSize)
{
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (900, 500));

    // The bars grow in steps of 18 as the width shrinks. The toolbar changes between 289 (18) and
    // 288 (36), while the status bar has 18 at 301, 36 at 289 and 54 at 200.
    const struct
    {
        int width, toolbar, statusBar;
    } cases[] { { 301, 18, 18 }, { 200, 36, 54 }, { 289, 18, 36 }, { 288, 36, 36 }, { 900, 18, 18 } };

    for (const auto [width, toolbar, statusBar] : cases)
    {
        SCOPED_TRACE (width);
        editor->setSize (width, 400);
        // The new editor can know the size only through the frame, so this checks both storing and
        // reading it.
        reopen();

        EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (width, 400));
        EXPECT_EQ (find<FrameToolbar>()->getBounds(), juce::Rectangle<int> (width, toolbar));
        EXPECT_EQ (find<PresetListGUI>()->getBottom(), toolbar);
        // The content gets what the bars leave: at width 200 that is 400 - 36 - 54 = 310.
        EXPECT_EQ (find<ParameterSourceGUI>()->getBounds(),
                   juce::Rectangle<int> (0, toolbar, width, 400 - toolbar - statusBar));
        EXPECT_EQ (find<StatusBar>()->getBounds(), juce::Rectangle<int> (0, 400 - statusBar, width, statusBar));
    }
}

TEST_F (EditorWindow, ItFollowsContentThatResizesItselfButStoresNoFullscreenSize)
{
    // Here the content sets the size and the editor grows around it. At width 250 both bars are 36
    // high, so the height becomes 173.
    find<ParameterSourceGUI>()->setSize (250, 101);
    EXPECT_EQ (frame.getEditorHeight(), 36 + 101 + 36);
    // Half of 101 is 50 in whole pixels, so this child ends at 100 and the odd pixel is left below
    // it.
    EXPECT_EQ (find<ParameterSourceGUI>()->getChildComponent (1)->getBounds(), juce::Rectangle<int> (0, 50, 250, 50));

    invoke (Commands::toggleFullscreen);
    editor->setSize (1600, 1200);
    // The width is still the 250 that the content brought, not the 1600 set in fullscreen.
    EXPECT_EQ (frame.getEditorWidth(), 250);
}

// As a host's window may come: on the desktop at its smallest, and not yet shown, before the editor is put in.
TEST_F (EditorWindow, ItStoresNoSizeFromAWindowNotYetShownButTheSizesGivenOnceItIsShown)
{
    const auto stored = [this] { return juce::Point { frame.getEditorWidth(), frame.getEditorHeight() }; };
    const auto shown = [this] { return juce::Point { editor->getWidth(), editor->getHeight() }; };
    juce::DocumentWindow window ("host", juce::Colours::black, 0);
    window.setSize (128, 128);
    window.setContentNonOwned (editor.get(), false);
    // Makes sure that the small window did squeeze the editor. Otherwise the unchanged stored size
    // below would prove nothing.
    ASSERT_LT (editor->getWidth(), 128);
    EXPECT_EQ (stored(), juce::Point (900, 500));

    window.setVisible (true);
    ASSERT_TRUE (editor->isShowing());
    window.setSize (700, 560);
    EXPECT_EQ (stored(), shown());

    // The user's drag of the corner.
    const auto before = shown();
    // The mouse goes from (5, 5) to (-95, -45), which is 100 to the left and 50 up, so the editor
    // must shrink by just that much.
    drag (*find<juce::ResizableCornerComponent>(), { 5, 5 }, { -95, -45 });
    ASSERT_EQ (shown(), before - juce::Point (100, 50));
    EXPECT_EQ (stored(), shown());

    // A window that goes gives what it held 0 by 0, below any size that the editor allows.
    const auto chosen = stored();
    editor->setSize (0, 0);
    EXPECT_EQ (stored(), chosen);
    // The window does not own the editor, which outlives it as a member of the fixture, so the
    // editor is taken out before the window goes.
    window.clearContentComponent();
}

TEST_F (EditorWindow, AShownEditorTakesTheSizeThatARestoreBrings)
{
    juce::DocumentWindow window ("host", juce::Colours::black, 0);
    window.setContentNonOwned (editor.get(), true);
    window.setVisible (true);
    ASSERT_TRUE (editor->isShowing());

    frame.setEditorSize (640, 480);
    // The state holds 640 by 480. The resize after it makes both the shown and the stored size
    // differ, so the restore has something to change.
    const auto state = saveState (frame);
    editor->setSize (700, 520);
    ASSERT_EQ (frame.getEditorWidth(), 700);

    restoreState (frame, state);
    // The open editor learns of the restored size by message. The stored size is checked
    // afterwards too, as the editor's own resize must not write back something else.
    deliverMessages();
    EXPECT_EQ (juce::Point (editor->getWidth(), editor->getHeight()), juce::Point (640, 480));
    EXPECT_EQ (juce::Point (frame.getEditorWidth(), frame.getEditorHeight()), juce::Point (640, 480));
    window.clearContentComponent();
}

TEST_F (EditorWindow, OnlyAWindowOfItsOwnShowsTheResizeCornerAndNotInFullscreen)
{
    const auto cornerIsVisible = [this] { return find<juce::ResizableCornerComponent>()->isVisible(); };
    juce::Component hostFrame;
    // Inside a component that is no window, the editor leaves resizing to whatever surrounds it.
    hostFrame.addChildComponent (*editor);
    EXPECT_FALSE (cornerIsVisible());

    hostFrame.removeChildComponent (editor.get());
    // The last argument keeps the window off the desktop, and the corner shows nevertheless.
    juce::DocumentWindow window ("own", juce::Colours::black, 0, false);
    window.setContentNonOwned (editor.get(), true);
    EXPECT_TRUE (cornerIsVisible());

    invoke (Commands::toggleFullscreen);
    // The corner does not have to vanish within the command itself, so the loop runs until it has.
    EXPECT_TRUE (runUntil ([&] { return ! cornerIsVisible(); }));
    window.clearContentComponent();
}

TEST_F (EditorWindow, ContentThatIsDraggedTooSmallOrAsideLeavesAUsableEditor)
{
    auto& content = *find<ParameterSourceGUI>();

    // One rectangle is far too narrow, the other is moved aside. In both cases the editor ends at
    // width 200 and keeps the content's height: 36 + 310 + 54 = 400.
    for (const auto dragged : { juce::Rectangle<int> (0, 18, 2, 310), juce::Rectangle<int> (150, 36, 50, 310) })
    {
        content.setBounds (dragged);
        EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (200, 400));
        EXPECT_EQ (content.getBounds(), juce::Rectangle<int> (0, 36, 200, 310));
    }

    // Without content height only the bars would remain, yet the editor stops at a height of 100.
    content.setSize (800, 0);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (800, 100));
}

TEST_F (EditorWindow, HoveringShowsHelpUnlessTheMouseHasMovedOn)
{
    // Without a delay the help is due as soon as messages run, so the test need not wait for it.
    product.getHelpDelay().setValue (0.0);
    const auto shownHelp = [this] { return findInside<juce::Label> (*find<StatusBar>()); };

    editor->mouseEnter (mouseEvent (findButton (*editor, "undo")));
    ASSERT_TRUE (runUntil ([&] { return shownHelp() != nullptr; }));
    EXPECT_EQ (shownHelp()->getText(), "undo the last action");

    // The analyzer takes the place of the help text, so the status bar still has a single child.
    editor->showSourceHelp (find<ParameterSlider>());
    ASSERT_NE (find<ParameterAnalyzer>(), nullptr);
    EXPECT_EQ (find<StatusBar>()->getNumChildComponents(), 1);

    // The mouse moves on before any message has run, so the help for "undo" is still pending and
    // must be dropped. With a delay of 0, the 50 ms would be enough for it to replace the
    // analyzer.
    editor->mouseEnter (mouseEvent (findButton (*editor, "undo")));
    editor->mouseEnter (mouseEvent (findButton (*editor, "clear")));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_NE (find<ParameterAnalyzer>(), nullptr);
}

TEST_F (EditorWindow, ThePowerButtonAndTheBypassFollowEachOther)
{
    // The button is lit while the frame is not bypassed, so the first press bypasses it and the
    // second brings it back.
    press (*editor, "power");
    EXPECT_TRUE (frame.isBypassed());
    const auto bypassedState = saveState (frame);

    press (*editor, "power");
    EXPECT_FALSE (frame.isBypassed());
    EXPECT_TRUE (findButton (*editor, "power").getToggleState());

    // Here the change comes from the state instead of the button, and the button follows once the
    // messages are delivered.
    restoreState (frame, bypassedState);
    deliverMessages();
    EXPECT_FALSE (findButton (*editor, "power").getToggleState());
}

TEST_F (EditorWindow, TheSettingsStayOpenAcrossEditorsUntilTheGearClosesThem)
{
    press (*editor, "gear");
    // The new editor must show the panel that was opened in the old one, with its gear lit.
    reopen();
    ASSERT_NE (find<juce::PropertyPanel>(), nullptr);
    EXPECT_EQ (find<juce::PropertyPanel>()->getSectionNames().joinIntoString (","), "global settings");
    EXPECT_TRUE (findButton (*editor, "gear").getToggleState());

    press (*find<juce::PropertyPanel>(), "save");
    EXPECT_TRUE (Product::getUserDataFolder().getChildFile ("Tester/default.xml").existsAsFile());

    press (*editor, "gear");
    EXPECT_EQ (find<juce::PropertyPanel>(), nullptr);
    EXPECT_FALSE (findButton (*editor, "gear").getToggleState());

    // Left open, the panel goes with the frame.
    press (*editor, "gear");
}

// The panel outlives the editor, and a box left open in it would hold the keyboard of the window that the host destroys.
TEST_F (EditorWindow, AValueBoxOpenInTheSettingsClosesWithTheEditor)
{
    // The box can hold the keyboard only inside a native window, so the editor gets one of its
    // own.
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
    press (*editor, "gear");
    // The pointer turns null if the slider is deleted. That it is still set after the editor has
    // gone shows that the panel lives on, and that the box was closed rather than destroyed.
    const juce::Component::SafePointer<ParameterSlider> box (findInside<ParameterSlider> (
        *editor, [&] (auto& slider) { return slider.getMainParameter() == &product.getHelpDelay(); }));
    ASSERT_NE (box, nullptr);
    box->showEditor();
    ASSERT_TRUE (box->isCurrentlyModal());

    editor.reset();
    ASSERT_NE (box, nullptr);
    EXPECT_FALSE (box->isBeingEdited());
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);

    // The panel is still open in the frame, so the press in a new editor closes it.
    editor = std::make_unique<VRNXFrameGUI> (frame);
    press (*editor, "gear");
}

TEST_F (EditorWindow, APanelThatReplacesTheSettingsPutsTheGearOutAndCoversIt)
{
    // getComponentAt finds nothing in an invisible component, and no window shows the editor here.
    editor->setVisible (true);
    press (*editor, "gear");
    editor->placeInSlot (std::make_unique<juce::Component>(), this, {}, {});

    auto& gear = findButton (*editor, "gear");
    EXPECT_FALSE (gear.getToggleState());
    // The panel lies over the gear, so a click at the gear's place reaches the panel.
    EXPECT_EQ (editor->getComponentAt (gear.getBounds().getCentre()), frame.getModalComponent());
}

TEST_F (EditorWindow, TheHistoryViewNamesItsStepsAndClearsOnlyWithConsent)
{
    EXPECT_FALSE (findButton (*editor, "undo").isEnabled());

    // Passing the history records the change as a step, and its name then appears in the texts of
    // the undo and redo buttons.
    product.level.setValue (1.0, &history, "level");
    press (*editor, "undo: change \"level\"");
    EXPECT_EQ (product.level.getValue(), 5.0);

    press (*editor, "redo: change \"level\"");
    // Nobody has agreed to the question yet, so the step just redone must stay.
    press (*editor, "clear");
    EXPECT_EQ (product.level.getValue(), 1.0);
    EXPECT_TRUE (history.canUndo());
    EXPECT_FALSE (findButton (*editor, "clear").getBounds().isEmpty());

    user.confirms = true;
    // The editor that asked is replaced while its question is open. The consent then comes too
    // late, and the history must stay as it is.
    user.whileAsked = [this] { reopen(); };
    press (*editor, "clear");
    EXPECT_TRUE (history.canUndo());

    user.whileAsked = nullptr;
    press (*editor, "clear");
    EXPECT_FALSE (history.canUndo());
}

TEST_F (EditorWindow, CommandsReachTheHistoryAndTheProduct)
{
    product.note = "kept";
    product.level.setValue (1.0, &history, "level");

    juce::ApplicationCommandInfo info (Commands::undo);
    // The text is asked for afresh and names the step that would be undone at this moment.
    editor->getCommandInfo (Commands::undo, info);
    EXPECT_EQ (info.shortName, "undo: change \"level\"");

    EXPECT_TRUE (invoke (Commands::undo));
    EXPECT_EQ (product.level.getValue(), 5.0);

    // The history tells its views of the undo by message, so these must run before the view is
    // asked to redo.
    deliverMessages();
    find<MiniHistoryGUI>()->perform (juce::ApplicationCommandTarget::InvocationInfo (MiniHistoryGUI::clickRedo));
    deliverMessages();
    EXPECT_EQ (product.level.getValue(), 1.0);

    user.fileChoice = Scratch::file ("saved.xml");
    invoke (Commands::save);
    // The file has the product's tag "Tester" as its root, with the product's part in a child
    // spelled in lower case.
    EXPECT_NE (juce::parseXMLIfTagMatches (user.fileChoice, "Tester")->getChildByName ("tester"), nullptr);

    invoke (Commands::blank);
    EXPECT_EQ (product.note, "");
    // A command that the editor does not know is reported as not performed.
    EXPECT_FALSE (invoke (4711));
    EXPECT_EQ (VRNXFrame::findFor (find<StatusBar>()), &frame);
}

using EditorWindowThreads = EditorWindow;

// The alias EditorWindowThreads gives the threaded tests a suite name of their own, by which they
// can be selected or left out.
TEST_F (EditorWindowThreads, AHostRestoresWhileTheUserEditsAndReopens)
{
    product.savePreset ("mine");
    const auto state = saveState (frame);
    std::atomic<bool> finished { false };

    std::thread host (
        [&]
        {
            for (int i = 0; i < 30; ++i)
            {
                restoreState (frame, state);
                saveState (frame);
            }

            finished = true;
        });

    for (int round = 0; ! finished; ++round)
    {
        // Every fourth round replaces the editor, so restores can meet an editor that is open,
        // closing or being made.
        if (round % 4 == 0)
            reopen();

        product.level.setValue (round % 10, &history, "level");
        press (*editor, "undo");
    }

    host.join();
    // The edits change values but not the choice of preset, so the name from the state must have
    // survived them all.
    EXPECT_EQ (presets.getCurrentPresetName(), "mine");
}

TEST_F (EditorWindowThreads, ItsViewsDoNotReadWhatARestoreWithoutTheMessageThreadReplaces)
{
    product.savePreset ("mine");
    // Leaves a step in the history, so that the views and the command texts have something to read
    // while it is replaced.
    product.level.setValue (1.0, &history, "level");
    const auto state = saveState (frame);
    std::atomic<bool> finished { false };

    // This thread does not answer while it waits, so each restore gives up borrowing it and goes ahead under the
    // audio lock alone.
    std::thread host (
        [&]
        {
            for (int i = 0; i < 3; ++i)
                restoreState (frame, state);

            finished = true;
        });

    // Tells whether another thread holds the audio lock, by trying to take it and giving it back
    // at once. The lock can be taken again by the thread that has it, so this works only from
    // outside the restoring thread.
    const auto isRestoring = [this]
    {
        const auto isFree = frame.getCallbackLock().tryEnter();

        if (isFree)
            frame.getCallbackLock().exit();

        return ! isFree;
    };

    // Spins without running messages, so that the restore gets no answer from this thread. Testing
    // finished as well ends the wait if the lock was never seen taken.
    while (! finished && ! isRestoring())
        continue;

    // The views read whenever these tell of a change, as the restore's own messages do once this thread answers,
    // and the editor describes its steps whenever the user presses a key.
    while (! finished)
    {
        // The synchronous call runs the listeners right here, while the other thread may be
        // replacing what they show. The casts give both list entries the same type.
        for (juce::ChangeBroadcaster* model :
             { (juce::ChangeBroadcaster*) &history, (juce::ChangeBroadcaster*) &presets })
            model->sendSynchronousChangeMessage();

        for (const auto command : { Commands::undo, Commands::redo })
        {
            juce::ApplicationCommandInfo info (command);
            editor->getCommandInfo (command, info);
        }
    }

    host.join();
    deliverMessages();
    EXPECT_EQ (presets.getCurrentPresetName(), "mine");
}

} // namespace
} // namespace vrnx::test
