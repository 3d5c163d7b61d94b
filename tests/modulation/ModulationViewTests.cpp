/*
 * Operates the views of connections and sources with a simulated mouse and checks the objects
 * behind them. Rows and tiles are created by the connection or source they show, placed in an
 * editor that is also drag window and layout provider, and kept alive by the test that asked for
 * them. Destroying a view is part of several tests, because highlights and panels have to go with
 * it. pointAt() moves the mouse with the given buttons held, so a call with 0 after a press is the
 * release.
 */
#include "modulation/views/ContextModulationConnectionsListGUI.h"
#include "modulation/views/ToolbarSlider.h"
#include "support/Children.h"
#include "support/DragWindow.h"
#include "support/Messages.h"
#include "support/ModulationRig.h"
#include "support/Printing.h"
#include "support/ScriptedUser.h"
#include "ui/layout/LayoutSlotProvider.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

// Where things are in a connection's row that is 300 wide.
constexpr int sourceIconX = 18, sourceNameX = 36, muteX = 100, polyX = 118, depthX = 136, lagX = 200;
constexpr int voiceConstantX = 264, deleteX = 282;

struct Editor : DragWindow,
                LayoutStore,
                LayoutSlotProvider
{
    // Passes itself on twice. The two bases named before LayoutSlotProvider are already
    // constructed by then, since bases are built in the order of their declaration.
    Editor() : LayoutSlotProvider (*this, *this)
    {
        addAndMakeVisible (slot);
        // Lies below the views, which the tests place at a y of 0, 20 or 40 with a height of 18.
        slot.setBounds (0, 120, 300, 80);
        addSlot (slot, "waveView");
    }

    juce::Component slot;
};

struct ModulationViews : testing::Test
{
    ModulationViews() { target.attachTo (rig.info); }

    ModulationConnection& connect (ModulationSource& from) { return *target.connectSource (&from, 0, nullptr); }

    // Adds the view to the editor without giving up ownership: the caller gets it back and can
    // destroy it at any time by resetting the pointer.
    std::unique_ptr<juce::Component> show (std::unique_ptr<juce::Component> view, int y = 0)
    {
        view->setBounds (0, y, 300, 18);
        editor.addAndMakeVisible (*view);
        return view;
    }

    // Comes first because the rig records into its history, which therefore has to outlive the
    // rig.
    Editor editor;
    ModulationRig rig { editor.history };
    PercentageParameter target { "cutoff", 0.5, 0.0, 1.0 };
    ModulationSource& source = rig.sources.addSource ("lfo");
    ScriptedUser user;
};

TEST_F (ModulationViews, ARowEditsItsConnection)
{
    auto& connection = connect (source);
    const auto row = show (connection.createView());
    const auto parameterAt = [&] (int x)
    { return dynamic_cast<ToolbarSlider&> (childAt (*row, x)).getMainParameter(); };

    EXPECT_EQ (parameterAt (depthX), &connection.getDepthParameter());
    EXPECT_EQ (parameterAt (lagX), &connection.getSpeedParameter());
    EXPECT_EQ (dynamic_cast<juce::Button&> (childAt (*row, sourceNameX)).getButtonText(), "lfo");
    // Neither the source nor the target is polyphonic here, so the two switches for voices have
    // nothing to choose.
    EXPECT_FALSE (childAt (*row, polyX).isEnabled());
    EXPECT_FALSE (childAt (*row, voiceConstantX).isEnabled());

    click (childAt (*row, muteX));
    EXPECT_TRUE (connection.isMuted());

    connection.getLockSwitch().setOn (true);
    click (childAt (*row, deleteX));
    EXPECT_EQ (rig.connections.getNumItems(), 1);

    connection.getLockSwitch().setOn (false);
    click (childAt (*row, deleteX));
    EXPECT_EQ (rig.connections.getNumItems(), 0);
    EXPECT_EQ (editor.history.getUndoDescription(), "remove modulation");

    // Drops the removed connection for good, while its row is still on show. Clicks on that row
    // must then do nothing and record nothing.
    editor.history.clearHistory();

    for (const auto x : { sourceIconX, muteX, deleteX })
        click (childAt (*row, x));

    EXPECT_FALSE (editor.history.canUndo());
}

TEST_F (ModulationViews, TheVoiceSwitchesWorkForASourceThatIsATargetToo)
{
    struct Modulated : TestSource
    {
        // Being a target as well must not keep the row from offering the voice switches. Both
        // sides are polyphonic, which enables them.
        bool isTarget() const override { return true; }
    } modulated;

    modulated.setPolyphonic (true);
    target.setPolyphonic (true);
    auto& connection = connect (modulated);
    const auto row = show (connection.createView());

    click (childAt (*row, polyX));
    click (childAt (*row, voiceConstantX));
    deliverMessages();
    EXPECT_FALSE (connection.isPoly());
    EXPECT_TRUE (connection.isVoiceConstant());
    EXPECT_TRUE (dynamic_cast<juce::Button&> (childAt (*row, voiceConstantX)).getToggleState());
}

TEST_F (ModulationViews, TheHighlightFollowsTheMouseAndGoesWithTheView)
{
    auto& connection = connect (source);
    auto row = show (connection.createView());
    auto tile = show (source.createComponent(), 20);

    // The row is destroyed in the first pass, so in the second the tile alone can set or clear the
    // highlight.
    for (auto* view : { &row, &tile })
    {
        editor.pointAt (childAt (**view, sourceIconX), 0);
        EXPECT_TRUE (connection.isHighlighted());
        editor.pointAt (editor, 0);
        EXPECT_FALSE (connection.isHighlighted());

        // The view is destroyed with the mouse still over it, so it has to clear the highlight
        // itself instead of waiting for the mouse to leave.
        editor.pointAt (**view, 0);
        view->reset();
        EXPECT_FALSE (connection.isHighlighted());
    }
}

TEST_F (ModulationViews, TheSourcesPanelOpensFromItsIconAndClosesWithTheView)
{
    struct WithPanel : TestSource
    {
        std::unique_ptr<juce::Component> getLayoutComponent() override
        {
            auto made = std::make_unique<juce::Component>();
            // Keeps a plain pointer to a component that it hands over. This works as long as
            // closing merely hides the panel's parent and does not delete the panel, which
            // isPanelShowing() relies on.
            panel = made.get();
            return made;
        }

        bool isPanelShowing() const { return panel != nullptr && panel->getParentComponent()->isVisible(); }

        juce::Component* panel = nullptr;
    } envelope;

    auto row = show (connect (envelope).createView());
    click (childAt (*row, sourceIconX));
    EXPECT_TRUE (envelope.isPanelShowing());
    row.reset();
    EXPECT_FALSE (envelope.isPanelShowing());

    auto tile = show (envelope.createComponent());
    // The tile shows the panel from the start, unlike the row, so the first click on its icon
    // closes it.
    EXPECT_TRUE (envelope.isPanelShowing());
    click (childAt (*tile, 0));
    EXPECT_FALSE (envelope.isPanelShowing());
}

TEST_F (ModulationViews, DraggingATileOntoASliderConnectsTheSource)
{
    const auto tile = show (source.createComponent());
    const auto slider = show (std::make_unique<ToolbarSlider> (&target, "", false), 40);

    editor.dragOnto (childAt (*tile, 100), *slider);
    // Releases the mouse over the slider, which is when the drop takes place and the connection is
    // made.
    editor.pointAt (*slider, 0);
    EXPECT_TRUE (source.hasConnectionTo (&target));
    EXPECT_EQ (editor.history.getUndoDescription(), "add modulation");
}

TEST_F (ModulationViews, RemovingASourceTakesItsConnectionsAlongInOneTransaction)
{
    PercentageParameter other { "resonance", 0.5, 0.0, 1.0 };
    other.attachTo (rig.info);
    other.connectSource (&source, 0, nullptr);
    connect (source);
    const auto tile = show (source.createComponent());
    const auto removeByMenu = [&]
    {
        user.menuChoice = "remove";
        // Moves onto the tile first, then presses and releases the right button, as the menu
        // belongs to a complete click.
        editor.pointAt (*tile, 0);
        editor.pointAt (*tile, rightButton);
        editor.pointAt (*tile, 0);
    };

    source.getLockSwitch().setOn (true);
    removeByMenu();
    // The menu does open for a locked source, but its remove entry is disabled, so the source and
    // its two connections all stay: 1 + 2 = 3.
    EXPECT_EQ (user.numQuestions, 1);
    EXPECT_FALSE (user.findMenuItem ("remove")->isEnabled);
    EXPECT_EQ (rig.sources.getNumItems() + rig.connections.getNumItems(), 3);

    source.getLockSwitch().setOn (false);
    removeByMenu();
    EXPECT_EQ (user.numQuestions, 2);
    EXPECT_EQ (rig.sources.getNumItems() + rig.connections.getNumItems(), 0);
    EXPECT_EQ (editor.history.getUndoDescription(), "remove modulation source");
    // One action for the source and one for each of its two connections, all in a single
    // transaction that one undo reverts.
    EXPECT_EQ (editor.history.getNumActionsInCurrentTransaction(), 3);

    editor.history.undo();
    EXPECT_TRUE (source.hasConnectionTo (&target));
    EXPECT_TRUE (source.hasConnectionTo (&other));
    // The mouse was over the tile when the connections were removed, so a highlight from then must
    // not return with them.
    EXPECT_FALSE (source.isAnyConnectionHighlighted());
}

TEST_F (ModulationViews, AListKeepsItsRowsUntilTheConnectionsChange)
{
    ContextModulationConnectionsListGUI view (&rig.connections);
    view.setSize (300, view.getHeight());

    for (const auto* name : { "a", "b", "c" })
        connect (rig.sources.addSource (name));

    const auto refresh = [&]
    {
        rig.connections.showConnectionsOf (&target);
        // Sent synchronously, so the view has updated its rows before the next check.
        rig.connections.sendSynchronousChangeMessage();
    };

    refresh();
    // Turns null when the row is deleted, which reveals whether the second refresh, with the same
    // connections, kept the row or built a new one.
    const juce::Component::SafePointer<juce::Component> top (&childAt (view, 0));
    // Three rows of 18 make 54, and two make 36 after the deletion. The connection made last is at
    // the top.
    EXPECT_EQ (view.getHeight(), 54);
    EXPECT_EQ (dynamic_cast<juce::Button&> (childAt (*top, sourceNameX)).getButtonText(), "c");

    refresh();
    ASSERT_NE (top.getComponent(), nullptr);

    click (childAt (*top, deleteX));
    refresh();
    EXPECT_EQ (view.getHeight(), 36);
}

} // namespace
} // namespace vrnx::test
