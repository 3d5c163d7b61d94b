/*
 * Tests a chain of effects as the owner of its elements: creating them from a menu, preparing
 * them, storing them, deleting them with undo and dragging them between chains. The fixture fills
 * one chain with an amp and a band through the scripted menu and leaves a second one empty as a
 * target. Both use the same history, so a single undo can restore the two together. Most checks
 * compare the element names in order, before and after an undo.
 */
#include "engine/fx/EQBand.h"
#include "engine/fx/StereoAmp.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "support/ModulationRig.h"
#include "support/ScriptedUser.h"
#include "support/TestEffect.h"

namespace vrnx::test
{
namespace
{

struct BandFactory : StereoAmp::Factory
{
    juce::String getMenuText() const override { return "Band"; }
    juce::String getTypeName() const override { return "band"; }

    std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement*) override
    {
        auto band = std::make_unique<EQBand>();
        // Replaces the base class's product by a band, which refers back to the factory that made
        // it.
        band->setFactory (this);
        return band;
    }
};

class EffectChain : public testing::Test
{
protected:
    EffectChain()
    {
        MultiFXChainElemtentManager::getInstance()->addFactory (&ampFactory, "effects");
        MultiFXChainElemtentManager::getInstance()->addFactory (&bandFactory, "effects");
        chain.attachTo (rig.info);
        // Prepared while still empty, so elements inserted later have to be prepared by the chain
        // as they arrive.
        chain.prepareToPlay (48000.0, 64);

        amp = create<StereoAmp> ("Stereo Amp");
        band = create<EQBand> ("Band");
        amp->setName ("amp");
        band->setName ("low");
        amp->pan.connectSource (&rig.sources.addSource ("lfo"), 0, nullptr);
        // Forgets the steps of the setup, so that an undo in a test reverts what the test did.
        history.clearUndoHistory();
    }

    template <typename Element>
    Element* create (const juce::String& menuText)
    {
        user.menuChoice = menuText;
        // Goes through the menu as a user would. The cast gives null if the entry made another
        // type of element.
        return dynamic_cast<Element*> (chain.createNewItemAndInsert (&history));
    }

    TromvekTreeItemDragAndDropComponent& dragOf (AudioItem* item)
    {
        // There is one shared drag object, so a further call empties and refills the one returned
        // before.
        auto& drag = *TromvekTreeItemDragAndDropComponent::getClearedInstance();
        drag.setHistory (&history);
        drag.addAudioItem (item);
        return drag;
    }

    ScriptedUser user;
    // The factories come before the chains and are thus destroyed after them and the elements they
    // own.
    StereoAmp::Factory ampFactory;
    BandFactory bandFactory;
    VRNXHistory history;
    ModulationRig rig { history };
    MultiFXChain chain { &history, false }, other { &history, false };
    StereoAmp* amp;
    EQBand* band;
};

TEST_F (EffectChain, PreparesItsElementsAndSumsThemUp)
{
    EXPECT_EQ (band->getSampleRate(), 48000.0);
    EXPECT_EQ (chain.getNumParameters(), 8);
    // Parameters are numbered through the chain: the amp has 0 to 3 and the band 4 to 7. An index
    // past the end gives null.
    EXPECT_EQ (chain.getParameter (4), &band->frequencyParameter);
    EXPECT_EQ (chain.getParameter (8), nullptr);

    amp->realtimeSampler.setRatio (1);
    band->realtimeSampler.setRatio (1);
    // At ratio 1 an element adds 48 samples, so two make 96; muting the amp takes its share out.
    EXPECT_EQ (chain.getTotalLatency(), 96);
    amp->setMuted (true, true);
    EXPECT_EQ (chain.getTotalLatency(), 48);

    chain.setPolyphonic (true);
    chain.prepareToPlay (44100.0, 64);
    EXPECT_TRUE (amp->side.isPolyphonic());
}

TEST_F (EffectChain, SurvivesAnXmlRoundTripWithItsModulation)
{
    chain.setName ("inserts");
    amp->setVolume (-6.0f);
    amp->dry.setValue (0.25);
    band->setType (BandType::highShelf);
    band->setFrequency (0.75);
    band->setTargetChannel (TargetChannelParameter::side);
    band->offlineSampler.setRatio (2);

    juce::XmlElement parent ("parent");
    chain.writeToParent (parent, XmlFlags::hostState);
    juce::StringArray tags;

    // Child 1 is the band, the second element, and its tags are expected in exactly this order.
    for (const auto* child : parent.getChildByName ("multifxchain")->getChildElement (1)->getChildIterator())
        tags.add (child->getTagName());

    EXPECT_EQ (tags.joinIntoString (" "),
               "parameter parameter multioversampler offlinemultioversampler parameters chanparameter");

    other.attachTo (rig.info);
    other.readFromParent (parent, XmlFlags::hostState, nullptr);
    EXPECT_EQ (other.getName(), "inserts");
    ASSERT_EQ (getElementNames (other), "amp, low");

    auto& newAmp = dynamic_cast<StereoAmp&> (*other.getTypedItems()[0]);
    EXPECT_EQ (newAmp.getVolume(), -6.0f);
    EXPECT_EQ (newAmp.dry.getValue(), 0.25);

    juce::Array<ModulationConnection*> connections;
    other.getModulationConnections (connections);
    ASSERT_EQ (connections.size(), 1);
    // The connection read back must end at the new amp's pan, not at that of the original, which
    // still exists in the first chain.
    EXPECT_EQ (connections[0]->getTarget(), &newAmp.pan);

    auto& newBand = dynamic_cast<EQBand&> (*other.getTypedItems()[1]);
    EXPECT_EQ (newBand.getType(), BandType::highShelf);
    EXPECT_NEAR (newBand.frequencyParameter.getValue(), 0.75, 1e-9);
    EXPECT_EQ (newBand.chanParameter.getValueText(), "side");
    EXPECT_EQ (newBand.offlineSampler.getFactor(), 4);
}

TEST_F (EffectChain, ADeletionTakesTheConnectionsAlongAndIsUndone)
{
    amp->removeToTrash (true, &history);
    // The pointer is still used after the removal, so the element has to stay alive for the undo,
    // which brings back the same object at its old place.
    EXPECT_EQ (amp->getHost(), nullptr);
    EXPECT_EQ (rig.connections.getNumItems(), 0);

    history.undo();
    EXPECT_EQ (getElementNames (chain), "amp, low");
    EXPECT_EQ (amp->getHost(), &chain);
    EXPECT_EQ (amp->pan.getAppliedConnections().size(), 1);
}

TEST_F (EffectChain, DroppedElementsAreMovedOrCopiedUndoably)
{
    band->setGain (0.5);

    for (const auto& [choice, left, arrived] :
         { std::tuple ("move", "amp", "low"), std::tuple ("copy", "amp, low", "low copy") })
    {
        auto& drag = dragOf (band);
        // A drop with the right button asks whether to move or copy, and the scripted choice
        // answers.
        drag.modifierKeys = juce::ModifierKeys::rightButtonModifier;
        user.menuChoice = choice;
        other.objectDropped (0, 0, drag);

        EXPECT_EQ (getElementNames (chain), left);
        ASSERT_EQ (getElementNames (other), arrived);
        // Index 1 is the band's gain, where 0.5 reads as 7.5 dB; it has to travel with a move and
        // a copy alike.
        EXPECT_EQ (other.getParameter (1)->getValueText(), "7.50db");
        EXPECT_EQ (other.getTypedItems()[0]->getHost(), &other);

        // One step must undo both the removal from one chain and the insertion into the other,
        // which also resets the state for the next pass.
        history.undo();
        EXPECT_EQ (getElementNames (chain), "amp, low");
        EXPECT_EQ (other.getNumItems(), 0);
    }
}

TEST_F (EffectChain, AnElementDroppedOnAnotherTakesItsPlaceUnlessAChainIsPolyphonic)
{
    auto& stranger = addElement<TestEffect> (other, "stranger");
    chain.setPolyphonic (true);
    // While one of the chains is polyphonic, elements may not cross in either direction, but
    // reordering within it stays possible.
    EXPECT_FALSE (band->isInterestedInObject (dragOf (&stranger)));
    EXPECT_FALSE (other.isInterestedInObject (dragOf (band)));
    EXPECT_TRUE (chain.isInterestedInObject (dragOf (band)));

    chain.setPolyphonic (false);
    band->objectDropped (0, 0, dragOf (&stranger));
    // The dropped element goes in front of the one it was dropped on.
    EXPECT_EQ (getElementNames (chain), "amp, stranger, low");

    // A local object that belongs to no chain must not be taken over, so the count stays at 3.
    TestEffect ownedElsewhere;
    band->objectDropped (0, 0, dragOf (&ownedElsewhere));
    EXPECT_EQ (chain.getNumItems(), 3);
}

TEST_F (EffectChain, MayBeDeletedWhileItsCreateMenuIsOpen)
{
    auto doomed = std::make_unique<MultiFXChain> (&history, false);
    // Deletes the chain while its menu is waiting, so the call has to notice this and return null
    // without inserting anything.
    user.whileAsked = [&] { doomed.reset(); };
    EXPECT_EQ (doomed->createNewItemAndInsert (nullptr), nullptr);
    EXPECT_EQ (user.getMenuTexts(), "Stereo Amp, Band");
}

} // namespace
} // namespace vrnx::test
