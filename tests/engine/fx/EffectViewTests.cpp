#include "engine/fx/StereoAmp.h"
#include "modulation/views/ToolbarSlider.h"
#include "support/EditorStandIn.h"
#include "support/Messages.h"
#include "support/ModulationRig.h"
#include "support/TestEffect.h"
#include "ui/layout/LayoutSlotProvider.h"

namespace vrnx::test
{
namespace
{

struct SlottedEditor : EditorStandIn,
                       LayoutStore,
                       LayoutSlotProvider
{
    // The other two bases are listed first and therefore already constructed when the slot
    // provider receives references to them.
    SlottedEditor() : LayoutSlotProvider (*this, *this)
    {
        addAndMakeVisible (slot);
        slot.setBounds (0, 200, 300, 108);
        addSlot (slot, "waveView");
    }

    juce::Component slot;
};

/** The visible components of one kind, at any depth. */
template <typename Kind>
std::vector<Kind*> findAll (juce::Component& parent)
{
    std::vector<Kind*> found;

    for (auto* child : parent.getChildren())
    {
        // Skips the whole subtree, since children of a hidden component cannot be seen either.
        if (! child->isVisible())
            continue;

        // A match comes before its own descendants, and siblings keep their order, so the tests
        // can index the result by position.
        if (auto* ofKind = dynamic_cast<Kind*> (child))
            found.push_back (ofKind);

        for (auto* deeper : findAll<Kind> (*child))
            found.push_back (deeper);
    }

    return found;
}

/** False if there is no such button. */
bool press (juce::Component& parent, const juce::String& name)
{
    for (auto* button : findAll<juce::Button> (parent))
    {
        if (button->getName() == name)
        {
            button->triggerClick();
            // JUCE posts a triggered click as a message, so without this the button's action would
            // still be pending on return.
            deliverMessages();
            // Returns at once, because the click may have deleted buttons that the list still
            // points to.
            return true;
        }
    }

    return false;
}

class EffectViews : public testing::Test
{
protected:
    EffectViews() { chain.attachTo (rig.info); }

    juce::Component& showRow (MultiFXChainElement& element)
    {
        row = element.createComponent();
        editor.addAndMakeVisible (*row);
        // Only the width is imposed; the row keeps the height it chose for itself.
        row->setSize (423, row->getHeight());
        return *row;
    }

    SlottedEditor editor;
    ModulationRig rig { editor.history };
    MultiFXChain chain { &editor.history, false };
    std::unique_ptr<juce::Component> row;
};

TEST_F (EffectViews, ARowShowsFiveSlidersAndAButtonForTheFullViewOfTheRest)
{
    const auto three = findAll<ToolbarSlider> (showRow (addElement<TestEffect> (chain, "small", 3)));
    ASSERT_EQ (three.size(), 3u);
    // Three sliders are 100 wide, so the third starts at 200. With twelve parameters the five
    // shown are 50 wide, and the fifth starts at 4 * 50 = 200.
    EXPECT_EQ (three[2]->getBounds(), juce::Rectangle<int> (200, 0, 100, 21));
    EXPECT_FALSE (press (*row, "..."));

    auto& large = addElement<TestEffect> (chain, "large", 12);
    const auto five = findAll<ToolbarSlider> (showRow (large));
    ASSERT_EQ (five.size(), 5u);
    EXPECT_EQ (five[4]->getBounds(), juce::Rectangle<int> (200, 0, 50, 21));

    ASSERT_TRUE (press (*row, "..."));
    // Without the row, the sliders found in the editor belong to the full view alone, which must
    // also survive the row that opened it.
    row.reset();
    const auto all = findAll<ToolbarSlider> (editor);
    ASSERT_EQ (all.size(), 12u);
    EXPECT_EQ (all[11]->getMainParameter(), large.owned[11]);
    EXPECT_EQ (all[11]->getBounds(), juce::Rectangle<int> (30, 30, 30, 30));
}

TEST_F (EffectViews, TheFullViewOfASingleParameterHasAUsableSize)
{
    const auto view = addElement<TestEffect> (chain, "tiny", 1).createLayoutComponent();
    view->setSize (300, 90);
    // A rectangle given by two numbers has its origin at 0, 0, so the slider is a square of 30 in
    // the corner.
    EXPECT_EQ (findAll<ToolbarSlider> (*view).at (0)->getBounds(), juce::Rectangle<int> (30, 30));
}

TEST_F (EffectViews, TheArrowsMoveAnElementRoundItsChainUndoably)
{
    showRow (addElement<TestEffect> (chain, "a"));
    addElement<TestEffect> (chain, "b");
    addElement<TestEffect> (chain, "c");

    // The row belongs to "a". Moving up from the first place wraps to the end, and moving down
    // from the end wraps to the front; the last step is a plain swap with "b".
    for (const auto& [arrow, order] :
         { std::pair ("top", "b, c, a"), std::pair ("bottom", "a, b, c"), std::pair ("bottom", "b, a, c") })
    {
        press (*row, arrow);
        EXPECT_EQ (getElementNames (chain), order);
    }

    EXPECT_EQ (editor.history.getUndoDescription(), "move fx");
    // One undo takes back only the latest of the three moves.
    editor.history.undo();
    EXPECT_EQ (getElementNames (chain), "a, b, c");

    chain.removeUnusedItems (nullptr);
    EXPECT_TRUE (press (*row, "top"));
}

TEST_F (EffectViews, ARowGrowsAndShrinksWithItsConnections)
{
    auto& amp = addElement<StereoAmp> (chain, "amp");
    // Becomes null if the slider is deleted, which shows below whether the row was resized or
    // rebuilt. It has to keep its sliders, as a user may be dragging one.
    const juce::Component::SafePointer<ToolbarSlider> slider (findAll<ToolbarSlider> (showRow (amp)).at (0));
    EXPECT_EQ (row->getHeight(), 21);

    auto* connection = amp.pan.connectSource (&rig.sources.addSource ("lfo"), 0, nullptr);
    deliverMessages();
    EXPECT_EQ (row->getHeight(), 21 + connection->createView()->getHeight());
    EXPECT_NE (slider, nullptr);

    amp.pan.removeAllConnections (nullptr);
    deliverMessages();
    EXPECT_EQ (row->getHeight(), 21);
}

TEST (EffectSettings, OnlyTheOfflineSamplerOffersToFollowTheOther)
{
    const auto namesOfRows = [] (PropertySource& source)
    {
        juce::StringArray names;

        for (const auto& row : source.getPropertyComponents (nullptr))
            names.add (row->getName());

        return names.joinIntoString (", ");
    };

    TestEffect effect;
    const juce::String samplerRows ("oversampling ratio, oversampling filter type, minimum sample rate");

    EXPECT_EQ (namesOfRows (effect), "signal is mono, dry through");
    EXPECT_EQ (namesOfRows (effect.realtimeSampler), samplerRows);
    // The offline sampler has the same rows as the realtime one, preceded by the choice to follow
    // it.
    EXPECT_EQ (namesOfRows (effect.offlineSampler), "same as: realtime oversampling, " + samplerRows);
}

} // namespace
} // namespace vrnx::test
