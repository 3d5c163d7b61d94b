/*
 * Tests the panels and overlays that cover a named slot of an editor. What is open is kept in a
 * LayoutStore, so a new editor on the same store takes over what the last one showed. The tests
 * ask which component lies at a point to learn whether the slot is covered, and watch panels
 * through SafePointers to see them deleted.
 */
#include "core/SimpleNamableObject.h"
#include "support/Messages.h"
#include "support/Printing.h"
#include "ui/layout/LayoutSlotProvider.h"
#include "ui/layout/LayoutSlotSource.h"
#include "ui/layout/OverLayComponent.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

using Area = juce::Rectangle<int>;
using Watched = juce::Component::SafePointer<juce::Component>;

/** Its slot "view" lies under a toolbar of 100 pixels. */
struct SlottedEditor : juce::Component,
                       LayoutSlotProvider
{
    explicit SlottedEditor (LayoutStore& layoutStore) : LayoutSlotProvider (layoutStore, *this)
    {
        addAndMakeVisible (view);
        addSlot (view, "view");
        // The slot has to be registered by now, so that an overlay left in the store by an earlier
        // editor finds its place.
        refreshOverlays();
        setSize (800, 600);
        setVisible (true);
    }

    void resized() override { view.setBounds (getLocalBounds().withTrimmedTop (100)); }

    // Returns null if the panel was not kept, since showInSlot takes ownership of it. An empty
    // size leaves the panel's extent to the slot.
    Watched open (const void* key, Area size = {}, int inset = 0, const juce::String& slot = "view")
    {
        auto panel = std::make_unique<juce::Component>();
        const Watched watched (panel.get());

        panel->setBounds (size);
        showInSlot (std::move (panel), key, slot, juce::BorderSize<int> (inset));
        return watched;
    }

    Area getAreaOf (const juce::Component& panel) const { return getLocalArea (&panel, panel.getLocalBounds()); }
    // The point lies one pixel inside the view's top left corner, just below the toolbar, where
    // anything covering the slot would be hit instead.
    bool isViewClickable() { return getComponentAt (1, 101) == &view; }

    juce::Component view;
};

struct PanelSource : LayoutSlotSource,
                     SimpleNamableObject
{
    std::unique_ptr<juce::Component> createLayoutComponent() override
    {
        return hasPanel ? std::make_unique<juce::Component>() : nullptr;
    }

    juce::StringArray getLayoutSlotNames() const override { return { "view" }; }

    bool hasPanel = true;
};

struct LayoutSlots : testing::Test
{
    LayoutStore store;
    // Declared after the store, so it is destroyed first, and optional, so that a test can put a
    // new editor in its place.
    std::optional<SlottedEditor> editor { std::in_place, store };
    // Only the addresses of these serve as keys; their values are not used.
    int key = 0, otherKey = 0;
};

TEST_F (LayoutSlots, EveryWayOfClosingAModalPanelDeletesItAndFreesTheSlot)
{
    // In turn: asking again with the same key, showing nothing under another key, and deleting the
    // panel from outside.
    const std::function<void (Watched)> ways[] = {
        [&] (Watched) { EXPECT_EQ (editor->open (&key), nullptr); },
        [&] (Watched) { editor->showInSlot (nullptr, &otherKey, "view", {}); },
        [&] (Watched panel) { delete panel.getComponent(); },
    };

    for (const auto& close : ways)
    {
        const auto panel = editor->open (&key);
        ASSERT_NE (panel, nullptr);
        EXPECT_EQ (editor->getModalKey(), &key);
        EXPECT_FALSE (editor->isViewClickable());

        close (panel);
        EXPECT_EQ (panel, nullptr);
        EXPECT_EQ (editor->getModalKey(), nullptr);
        EXPECT_TRUE (editor->isViewClickable());
    }
}

TEST_F (LayoutSlots, AnotherKeyReplacesThePanelAndAnUnknownSlotChangesNothing)
{
    const auto first = editor->open (&key);
    const auto second = editor->open (&otherKey);

    EXPECT_EQ (first, nullptr);
    // The panel meant for the unknown slot is deleted, while the second one stays open.
    EXPECT_EQ (editor->open (&key, {}, 0, "nowhere"), nullptr);
    EXPECT_EQ (store.getModalComponent(), second);

    // The fade has to be over first, or the alpha check at the end could not tell a new fade from
    // the old.
    ASSERT_TRUE (runUntil ([&] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }));
    deliverMessages();
    EXPECT_FALSE (editor->isViewClickable());

    // A refresh must not start the fade again.
    editor->refreshOverlays();
    EXPECT_NEAR (second->getParentComponent()->getAlpha(), 0.8f, 0.01f);
}

TEST_F (LayoutSlots, APanelIsLaidOutByItsInsetsOrElseItsSize)
{
    // The view is 800 x 500 at (0, 100). Without insets a 200 x 100 panel is centred, at (800 -
    // 200) / 2 = 300 across and 100 + (500 - 100) / 2 = 300 down, and one without a size fills the
    // view. Insets of 10 override the size. Insets of 450 would leave a negative width, and the
    // panel gets 400 x 200 about the view's centre, (400, 350).
    const std::tuple<Area, int, Area> cases[] = {
        { { 200, 100 }, 0, { 300, 300, 200, 100 } },
        { {}, 0, { 0, 100, 800, 500 } },
        { { 200, 100 }, 10, { 10, 110, 780, 480 } },
        { { 200, 100 }, 450, { 200, 250, 400, 200 } },
    };

    for (const auto& entry : cases)
    {
        const auto& [size, inset, expected] = entry;
        // The entry's address gives each case a key of its own. With a shared key every second
        // call would close the panel instead of opening one.
        EXPECT_EQ (editor->getAreaOf (*editor->open (&entry, size, inset)), expected);
    }
}

TEST_F (LayoutSlots, AModalPanelSurvivesItsEditorAndFollowsTheNextOne)
{
    const auto panel = editor->open (&key, {}, 10);

    // The old editor is gone before the new one is built, so in between only the store holds the
    // panel.
    editor.emplace (store);
    editor->setSize (1000, 700);
    ASSERT_TRUE (runUntil ([&] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }));

    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (editor->getModalKey(), &key);
    EXPECT_EQ (editor->getComponentAt (500, 400), panel);
    // The view is now 1000 x 600 at (0, 100), less 10 on each side.
    EXPECT_EQ (editor->getAreaOf (*panel), Area (10, 110, 980, 580));
}

TEST_F (LayoutSlots, AStoreThatGoesFirstTakesItsPanelAlong)
{
    auto shortLived = std::make_unique<LayoutStore>();
    SlottedEditor orphan (*shortLived);
    const auto panel = orphan.open (&key);

    // From here on the editor has no store: resizing it must still work, and a new panel is
    // refused and leaves the view free.
    shortLived.reset();
    orphan.setSize (500, 500);

    EXPECT_EQ (panel, nullptr);
    EXPECT_EQ (orphan.open (&key), nullptr);
    EXPECT_TRUE (orphan.isViewClickable());
}

TEST_F (LayoutSlots, OverlaysToggleAndTakeTurnsInTheirSlot)
{
    PanelSource first, second, empty;
    empty.hasPanel = false;

    // A source without a panel must not cover the slot.
    empty.attachToProvider (&editor->view);
    EXPECT_TRUE (editor->isViewClickable());

    first.attachToProvider (&editor->view);
    const auto* firstOverlay = store.findOverlayForSource (&first);
    ASSERT_NE (firstOverlay, nullptr);
    EXPECT_TRUE (firstOverlay->isVisible());

    // The first source was attached through the view and this one through the editor itself; both
    // lead to the same provider, so they compete for the slot.
    second.attachToProvider (&*editor);
    EXPECT_FALSE (firstOverlay->isVisible());
    EXPECT_FALSE (editor->isViewClickable());

    // Attaching the source that is already showing hides it, and the first overlay does not come
    // back in its place.
    second.attachToProvider (&*editor);
    EXPECT_TRUE (editor->isViewClickable());
}

TEST_F (LayoutSlots, AnOverlayFollowsItsSourceAndMovesToTheNextEditor)
{
    auto source = std::make_unique<PanelSource>();
    source->attachToProvider (&*editor);
    const Watched overlay (store.findOverlay ("view"));

    editor.emplace (store);
    editor->setSize (400, 300);
    EXPECT_EQ (source->getProvider(), &*editor);
    EXPECT_EQ (editor->getAreaOf (*overlay), Area (0, 100, 400, 200));

    source->setName ("filter");
    deliverMessages();
    // Five pixels inside the overlay's corner lies the label with its source's name.
    EXPECT_EQ (dynamic_cast<juce::Label&> (*editor->getComponentAt (5, 105)).getText(), "filter");

    // The button is found 9 pixels in from the right edge of 400 and 9 below the overlay's top at
    // 100. Calling onClick directly needs no mouse event.
    dynamic_cast<juce::Button&> (*editor->getComponentAt (391, 109)).onClick();
    EXPECT_TRUE (editor->isViewClickable());

    source.reset();
    EXPECT_EQ (overlay, nullptr);
}

} // namespace
} // namespace vrnx::test
