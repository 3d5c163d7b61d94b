/*
 * Tests commands that pass from a component to the target above it, the shared popup that borrows
 * its lock and history from its anchor's editor, and the quick editor windows tied to a named
 * object. Components that should disappear are watched through SafePointers, which turn null on
 * deletion. Fades and timers are waited for with runUntil, and name changes are brought through
 * with deliverMessages.
 */
#include "core/SimpleNamableObject.h"
#include "support/EditorStandIn.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Printing.h"
#include "ui/CompPopup.h"
#include "ui/layout/LayoutSlotProvider.h"
#include "ui/QuickEditorWindow.h"
#include "ui/VRNXCommandTarget.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

using Watched = juce::Component::SafePointer<juce::Component>;

struct Forwarder : juce::Component,
                   VRNXCommandTarget
{
    bool perform (const InvocationInfo& invocation) override { return forwardPerform (*this, invocation); }
};

struct Saver : Forwarder
{
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        fillCommandInfo (id, info);
    }
    // Everything but saveAs is refused, and that is the answer an inner target gets back when it
    // forwards quit.
    bool perform (const InvocationInfo& invocation) override { return invocation.commandID == Commands::saveAs; }
};

TEST (CommandTarget, LeavesCommandsToTheTargetAboveIt)
{
    Saver outer;
    Forwarder inner;
    juce::ApplicationCommandInfo info (Commands::saveAs);

    // With no parent there is no target to forward to, so the command is shown as disabled and
    // performing it fails.
    inner.getCommandInfo (Commands::saveAs, info);
    EXPECT_EQ (info.flags, juce::ApplicationCommandInfo::isDisabled);
    EXPECT_FALSE (inner.perform ({ Commands::saveAs }));

    outer.addChildComponent (inner);
    inner.getCommandInfo (Commands::saveAs, info);
    // This request for undo goes into the same info, where the checks below still expect the
    // values of saveAs, with its key listed once.
    inner.getCommandInfo (Commands::undo, info);

    EXPECT_EQ (info.shortName, "save as");
    EXPECT_EQ (info.flags, 0);
    ASSERT_EQ (info.defaultKeypresses.size(), 1);
    EXPECT_EQ (info.defaultKeypresses[0].getTextDescription(), "ctrl + shift + S");
    EXPECT_TRUE (inner.perform ({ Commands::saveAs }));
    EXPECT_FALSE (inner.perform ({ Commands::quit }));
}

struct FloatingPopup : testing::Test
{
    FloatingPopup()
    {
        auto shown = std::make_unique<juce::Component>();
        shown->setSize (60, 30);
        content = shown.get();

        anchor->setBounds (100, 100, 20, 20);
        editor.addAndMakeVisible (*anchor);
        popup.show (std::move (shown), anchor.get());
    }

    static bool settle()
    {
        // The animator is the desktop's own, so this waits for every animation it runs and not
        // just for the popup's.
        return runUntil ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); });
    }

    CompPopup& popup = *CompPopup::getInstance();
    EditorStandIn editor;
    std::unique_ptr<juce::Component> anchor = std::make_unique<juce::Component>();
    Watched content;
};

TEST_F (FloatingPopup, FollowsItsAnchorAndLendsItsLockAndHistory)
{
    // The popup hangs centred below its anchor: 100 + 20 / 2 - 60 / 2 = 80 across and 100 + 20 =
    // 120 down.
    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (80, 120, 60, 30));
    EXPECT_EQ (&LockSource::findLockFor (content), &editor.getLock());
    EXPECT_EQ (VRNXHistory::findForComponent (content), &editor.history);

    // Showing null keeps the present content and anchor, which the next two lines then move and
    // resize.
    popup.show (nullptr, nullptr);
    anchor->setTopLeftPosition (200, 150);
    content->setSize (60, 50);
    ASSERT_TRUE (settle());

    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (180, 170, 60, 50));
    // JUCE keeps a component's alpha in eight bits, so 0.7 comes back slightly rounded.
    EXPECT_NEAR (popup.getAlpha(), 0.7f, 0.01f);
}

TEST_F (FloatingPopup, FadesOnceTheMouseHasLeftUnlessItComesBack)
{
    // Leaving starts the countdown to the fade, and coming back before it ends has to stop it.
    popup.mouseExit (mouseEvent (popup));
    popup.mouseEnter (mouseEvent (popup));
    EXPECT_FALSE (popup.isTimerRunning());

    popup.mouseExit (mouseEvent (popup));
    ASSERT_TRUE (runUntil ([&] { return ! popup.isVisible(); }));

    // The faded popup still has its content, so showing null is enough to bring it back.
    popup.show (nullptr, nullptr);
    ASSERT_TRUE (settle());
    EXPECT_TRUE (popup.isVisible());

    CompPopup::startHideTimer (0);
    EXPECT_TRUE (runUntil ([&] { return ! popup.isVisible(); }));
}

TEST_F (FloatingPopup, ClosesWithTheEditorThatOpenedIt)
{
    // Only the anchor goes here while the editor lives on, so it is the anchor's deletion that the
    // popup has to notice.
    anchor.reset();

    EXPECT_EQ (content, nullptr);
    EXPECT_FALSE (popup.isOnDesktop());
    EXPECT_EQ (popup.getHistory(), nullptr);
}

struct WindowHost : juce::Component,
                    LayoutSlotProvider
{
    explicit WindowHost (LayoutStore& layoutStore) : LayoutSlotProvider (layoutStore, *this) { setSize (800, 600); }
};

struct QuickEditor : testing::Test
{
    // The window owns the component it is given here. Without a place to go, it opens on the
    // desktop.
    Watched open (juce::Component* where)
    {
        return &QuickEditorWindow::openFor (object, std::make_unique<juce::Component>(), where, "<", ">");
    }

    LayoutStore store;
    // Being optional, the host can be replaced during a test, while the store declared before it
    // lives on.
    std::optional<WindowHost> host { std::in_place, store };
    SimpleNamableObject object;
};

TEST_F (QuickEditor, OpensInTheEditorAndFollowsItsObjectsName)
{
    auto content = std::make_unique<juce::Component>();
    // This content is passed by reference and stays the test's own, so its deletion further down
    // has to close the window.
    const Watched window (&QuickEditorWindow::openFor (object, *content, &*host, "<", ">"));

    EXPECT_EQ (window->getParentComponent(), &*host);
    EXPECT_EQ (window->getBounds().getCentre(), juce::Point<int> (400, 300));
    // Content that comes without a size is given 100 x 100.
    EXPECT_EQ (content->getLocalBounds(), juce::Rectangle<int> (100, 100));

    object.setName ("amp");
    deliverMessages();
    EXPECT_EQ (window->getName(), "<amp>");
    EXPECT_TRUE (QuickEditorWindow::bringToFrontFor (object));
    // Windows are found by the object itself, so a new one has none, whatever its name.
    EXPECT_FALSE (QuickEditorWindow::bringToFrontFor (SimpleNamableObject()));

    content.reset();
    EXPECT_EQ (window, nullptr);
}

TEST_F (QuickEditor, CloseForClosesEveryWindowOfTheObject)
{
    const auto inside = open (&*host), onDesktop = open (nullptr);
    EXPECT_TRUE (onDesktop->isOnDesktop());

    QuickEditorWindow::closeFor (object);
    EXPECT_EQ (inside, nullptr);
    EXPECT_EQ (onDesktop, nullptr);
}

TEST_F (QuickEditor, AWindowThatLostItsEditorMakesWayForANewOne)
{
    const auto window = open (&*host);
    // The old host is destroyed before the new one is built, which leaves the window without a
    // parent. The next search must not count it as open, and removes it.
    host.emplace (store);

    EXPECT_FALSE (QuickEditorWindow::bringToFrontFor (object));
    EXPECT_EQ (window, nullptr);
}

// JUCE would report the window as it shuts down after the test.
TEST_F (QuickEditor, AWindowLeftOpenGoesAtShutdown)
{
    EXPECT_TRUE (open (nullptr)->isVisible());
}

} // namespace
} // namespace vrnx::test
