/*
 * Prepares an effect for playing, ties it to its chain and stores its settings. The renderers
 * follow one active sampler, which followChosenSampler picks from the realtime and offline ones.
 * Preparing, discarding and switching between the two hold the locks of both samplers, so that
 * their settings stay put meanwhile. Parameters, modulation targets and extra stored objects are
 * entered by subclasses, and the methods here walk those lists without owning what is in them.
 */
#include "engine/fx/MultiFXChainElement.h"

#include "core/ScopedEdit.h"
#include "engine/fx/MultiFXChain.h"
#include "engine/fx/views/MultiFXChainElemtGUI.h"
#include "engine/fx/views/MultiFXEditor.h"
#include "engine/fx/views/MultiFXGUI.h"
#include "frame/Translate.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "parameters/views/ParameterPropertyComp.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
constexpr int overSamplingTaps = 48;
constexpr int numMainParameters = 5;
constexpr int editorHeight = (int) (sizes::unit * 1.2);
constexpr auto textSection = "shared";
} // namespace

MultiFXChainElement::MultiFXChainElement (int stateFramesNeeded)
    : realtimeSampler (overSamplingTaps),
      offlineSampler (overSamplingTaps),
      numStateFrames (stateFramesNeeded)
{
    dry.setDisplayName ("dry through");
    dry.setIconName ("dry");
    dry.setUnit (Translate::translate (textSection, "dryThrough"));
    mono.setDisplayName ("signal is mono");
    mono.setUnit (Translate::translate (textSection, "signalIsMono"));
    parameters.setName ("parameters");

    realtimeSampler.setName ("realtime oversampling");
    offlineSampler.setName ("offline oversampling");
    // Lets getSamplerInForce answer with the realtime sampler in place of the offline one, so the
    // active sampler may be the realtime one even when offline is set.
    offlineSampler.setMaster (&realtimeSampler);
    offlineSampler.setTagPrefix ("offline");

    // One pair exists from the start, because getOverSamplingFactor reads the first pair without
    // testing for it.
    channelPairs.add (std::make_unique<ChannelPair> (realtimeSampler));
    // The realtime sampler is also where activeSampler starts out. The listener has to sit on
    // whatever activeSampler points to, since followChosenSampler and the destructor remove it
    // from there.
    realtimeSampler.addListener (this);
}

MultiFXChainElement::~MultiFXChainElement()
{
    activeSampler->removeListener (this);
    // The entries are members of the subclass, which have already been destroyed when this
    // destructor runs, so the list must not touch or delete them.
    parameters.clearQuickWithoutDeleting();
}

void MultiFXChainElement::prepareToPlay (double newSampleRate, int)
{
    // An element without a chain counts as monophonic.
    for (auto* target : modulationTargets)
        target->setPolyphonic (host != nullptr && host->isPolyphonic());

    const SamplerLocks locks (*this);

    // The rate is stored first because prepareOverSampling hands it to the samplers. The state is
    // sized before it is cleared, so that clearState sees all its frames.
    sampleRate = newSampleRate;
    resetParameterRecords();
    stateFrames.setSize (numStateFrames);
    clearState (stateFrames);
    prepareOverSampling();
}

void MultiFXChainElement::resetParameterRecords()
{
    parameterRecords.setSize (parameters.size());

    // These are the values that change nothing: adding 0 or multiplying by 1 leaves a parameter
    // value of 0.6 at 0.6.
    for (int i = 0; i < parameters.size(); ++i)
        parameterRecords[i] = parameters.getParameter (i)->additiveBase ? 0.0f : 1.0f;
}

void MultiFXChainElement::prepareOverSampling()
{
    // This comes before new pairs are made, since they are built on activeSampler. Existing pairs
    // are redirected by the call itself.
    followChosenSampler();

    // In mono, every channel is a pair of its own.
    while (channelPairs.size() < std::max (inputChannels, outputChannels))
        channelPairs.add (std::make_unique<ChannelPair> (*activeSampler));

    realtimeSampler.setSampleRate (sampleRate);
    offlineSampler.setSampleRate (sampleRate);
}

void MultiFXChainElement::discardState()
{
    const SamplerLocks locks (*this);

    // The wanted size stays in numStateFrames, from which the next prepareToPlay restores the
    // memory.
    stateFrames.setSize (0);
    parameterRecords = {};
}

void MultiFXChainElement::setOffline (bool shouldBeOffline)
{
    const SamplerLocks locks (*this);

    // The exchange stores the new mode and compares the old one with it, so a repeated call leaves
    // the renderers as they are.
    if (std::exchange (offline, shouldBeOffline) == shouldBeOffline)
        return;

    followChosenSampler();
    activeSampler->setSampleRate (sampleRate);
}

void MultiFXChainElement::followChosenSampler()
{
    // The listener must leave the old sampler before the pointer moves on, or that sampler would
    // go on reporting rate changes to this element. Both prepareToPlay and setOffline hold the
    // sampler locks around this.
    activeSampler->removeListener (this);
    activeSampler = &(offline ? offlineSampler : realtimeSampler).getSamplerInForce();

    for (auto* pair : channelPairs)
        pair->renderer.setOverSampler (*activeSampler);

    activeSampler->addListener (this);
}

void MultiFXChainElement::setChannelCounts (int inputs, int outputs)
{
    const SamplerLocks locks (*this);

    inputChannels = inputs;
    outputChannels = outputs;
}

juce::Array<Parameter*> MultiFXChainElement::getMainParameters() const
{
    auto main = getParameters();
    // Seven parameters are cut to five, while three stay three. Without the minimum, resizing
    // would pad a short list with null pointers.
    main.resize (std::min (main.size(), numMainParameters));
    return main;
}

void MultiFXChainElement::listenToParameters()
{
    // Covers the parameters listed at the time of the call; one that is added later is not
    // listened to.
    for (auto* parameter : parameters.getParameters())
        parameter->addChangeListener (&parameterChanges);
}

std::unique_ptr<juce::Component> MultiFXChainElement::createEditor (std::unique_ptr<juce::Component>)
{
    // The previous strip is passed by value and not used, so it is deleted rather than recycled.
    // The new one keeps its own width and gets the fixed row height.
    auto editor = std::make_unique<MultiFXGUI> (*this, true);
    editor->setSize (editor->getWidth(), editorHeight);
    return editor;
}

std::unique_ptr<juce::Component> MultiFXChainElement::createComponent()
{
    return std::make_unique<MultiFXChainElemtGUI> (*this);
}

std::unique_ptr<juce::Component> MultiFXChainElement::createLayoutComponent()
{
    return std::make_unique<MultiFXEditor> (*this);
}

juce::String MultiFXChainElement::getIconName() const
{
    // An element that no factory made, such as a member of another object, has no type name to
    // show.
    return getFactory() != nullptr ? getFactory()->getTypeName() : AudioItem::getIconName();
}

juce::String MultiFXChainElement::getSectionName() const
{
    return getFactory() != nullptr ? getFactory()->getTypeName() : getName();
}

PropertySource::Rows MultiFXChainElement::getPropertyComponents (void*)
{
    Rows rows;
    rows.push_back (std::make_unique<ParameterPropertyComp> (mono));
    rows.push_back (std::make_unique<ParameterPropertyComp> (dry));
    return rows;
}

void MultiFXChainElement::getModulationConnections (juce::Array<ModulationConnection*>& result)
{
    for (const auto* target : backwards (modulationTargets))
        for (auto* connection : backwards (target->getConnections()))
            result.addIfNotAlreadyThere (connection);
}

void MultiFXChainElement::infoChanged()
{
    for (auto* target : modulationTargets)
        target->reattach (*this);
}

void MultiFXChainElement::setOwnerList (List* list)
{
    AudioItem::setOwnerList (list);
    // The cast gives null for no list and for a list of another kind, so host does not keep
    // pointing to a chain that the element has left.
    host = dynamic_cast<MultiFXChain*> (list);
}

void MultiFXChainElement::aboutToBeTrashed (VRNXHistory* recorder)
{
    AudioItem::aboutToBeTrashed (recorder);

    for (auto* parameter : backwards (parameters.getParameters()))
        parameter->removeAllConnections (recorder);
}

bool MultiFXChainElement::isInterestedInObject (TromvekTreeItemDragAndDropComponent& drag)
{
    return AudioItem::isInterestedInObject (drag) || (host != nullptr && host->isInterestedInDragSource (drag));
}

void MultiFXChainElement::objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent& drag)
{
    // The item's own rule goes first, in the same order as in isInterestedInObject, so a drop is
    // handled by the side that accepted it.
    if (AudioItem::isInterestedInObject (drag))
    {
        AudioItem::objectDropped (x, y, drag);
        return;
    }

    auto* dragged = drag.getObjects<MultiFXChainElement>().getFirst();

    // An element outside a chain has an owner that will delete it, so the chain cannot take it.
    if (dragged == nullptr || dragged->host == nullptr || host == nullptr || ! host->isInterestedInDragSource (drag))
        return;

    const ScopedEdit edit (host->getHistory());
    // The dragged element goes in at this one's position. If this one is not found, indexOf gives
    // -1, which is raised to 0, the front of the chain.
    dragged->moveToList (host, std::max (host->indexOf (this), 0), false, nullptr);
}

void MultiFXChainElement::writeXml (juce::XmlElement& element, int flags)
{
    // MultiFXChain::createItem hands the stored element to the factories, which need this name to
    // choose among themselves. Without a factory, the attribute is left out.
    if (getFactory() != nullptr)
        element.setAttribute (factoryAttribute, getFactory()->getTypeName());

    mono.addToXml (element, flags, {});
    dry.addToXml (element, flags, {});
    AudioItem::writeXml (element, flags);
    realtimeSampler.writeToParent (element, flags);
    offlineSampler.writeToParent (element, flags);
    parameters.writeToXml (element, flags);

    // Brings in what the parameter list does not hold, such as the target channel of an EQBand.
    for (auto* object : backwards (extraXmlObjects))
        object->writeToParent (element, flags);
}

void MultiFXChainElement::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    // The name comes first, since parameters may be stored under it.
    AudioItem::readXml (element, flags, undo);
    realtimeSampler.readFromParent (element, flags, undo);
    offlineSampler.readFromParent (element, flags, undo);
    mono.readFromXml (element, flags, undo, {});
    dry.readFromXml (element, flags, undo, {});
    parameters.readFromXml (element, flags, undo);

    // Must cover the same objects as writeXml, or their settings would be stored but not restored.
    for (auto* object : backwards (extraXmlObjects))
        object->readFromParent (element, flags, undo);
}

} // namespace vrnx
