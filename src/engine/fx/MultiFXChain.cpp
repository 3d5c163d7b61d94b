/*
 * Keeps a list of effects and presents it as one item with one run of parameters. New elements are
 * made in createItem and wired up in typedItemAdded, which gives them their host, listener and
 * sample rate. Several methods call two base classes in turn, because the chain is a list and an
 * item at once and both halves must be kept in step.
 */
#include "engine/fx/MultiFXChain.h"

namespace vrnx
{

namespace
{
template <typename Count>
int sumOver (const juce::Array<MultiFXChainElement*>& elements, Count count)
{
    int sum = 0;

    for (const auto* element : elements)
        sum += count (*element);

    return sum;
}
} // namespace

MultiFXChain::MultiFXChain (VRNXHistory* chainHistory, bool shouldBePolyphonic)
    : TypedAudioItemList (chainHistory),
      polyphonic (shouldBePolyphonic)
{
}

void MultiFXChain::prepareToPlay (double sampleRate, int blockSize)
{
    AudioItemList::prepareToPlay (sampleRate, blockSize);
}

void MultiFXChain::releaseResources()
{
    AudioItemList::releaseResources();

    // The elements' own releaseResources does nothing by default, so their memory is let go of
    // here. They need prepareToPlay before they can run again.
    for (auto* element : getTypedItems())
        element->discardState();
}

int MultiFXChain::getTotalLatency() const
{
    return sumOver (getActiveItems(), [] (auto& element) { return element.getLatencySamples(); });
}

int MultiFXChain::getTotalStateFrames() const
{
    return sumOver (getTypedItems(), [] (auto& element) { return element.getNumStateFrames(); });
}

int MultiFXChain::getNumParameters() const
{
    return sumOver (getTypedItems(), [] (auto& element) { return element.getParameters().size(); });
}

Parameter* MultiFXChain::getParameter (int index) const
{
    // The index runs through the elements in list order, matching the count from getNumParameters.
    // If the first has four parameters, index 5 is the second parameter of the next element. An
    // index out of range gives null.
    juce::Array<Parameter*> all;

    for (const auto* element : getTypedItems())
        all.addArray (element->getParameters());

    return all[index];
}

void MultiFXChain::getModulationConnections (juce::Array<ModulationConnection*>& result)
{
    for (auto* element : backwards (getTypedItems()))
        element->getModulationConnections (result);
}

std::unique_ptr<AudioItem> MultiFXChain::createItem (const juce::XmlElement* stored)
{
    // The create menu may stay open long enough for the chain to be deleted, so this is tested
    // before the chain is used again.
    const juce::WeakReference<MultiFXChain> self (this);
    const auto& factories = *MultiFXChainElemtentManager::getInstance();

    auto element = MultiFXChainElemtentManager::narrow (stored != nullptr ? factories.createFromXml (*stored)
                                                                          : factories.showCreateMenu (polyphonic));

    if (element == nullptr || self == nullptr)
        return nullptr;

    // Before the element reads itself, or its parameters could not find their modulation sources.
    element->reattach (*this);
    element->setHost (this);
    return element;
}

bool MultiFXChain::isInterestedInDragSource (TromvekTreeItemDragAndDropComponent& drag)
{
    const auto* element = dynamic_cast<MultiFXChainElement*> (findDraggedItem (drag));

    // Only an element from another chain is judged here. One from this chain, or without a host,
    // is left to the list's own rule.
    if (const auto* origin = element != nullptr ? element->getHost() : nullptr; origin != nullptr && origin != this)
        return ! polyphonic && ! origin->isPolyphonic();

    return TypedAudioItemList::isInterestedInObject (drag);
}

void MultiFXChain::setHistory (VRNXHistory* newHistory)
{
    List::setHistory (newHistory);
    ListItem::setHistory (newHistory);
}

void MultiFXChain::writeXml (juce::XmlElement& element, int flags)
{
    AudioItemList::writeXml (element, flags);
    AudioItem::writeXml (element, flags);
}

void MultiFXChain::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    AudioItemList::readXml (element, flags, undo);
    AudioItem::readXml (element, flags, undo);
}

void MultiFXChain::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Messages from other elements stop here. With no linked item the pointer is null, which
    // matches no sender.
    if (source == linkedItem.get())
        sendChangeMessage();
}

void MultiFXChain::typedItemAdded (MultiFXChainElement* element)
{
    element->listenToParameters();
    element->addChangeListener (this);
    // The host must be set before prepareToPlay, which asks it whether the modulation targets are
    // to be polyphonic. The block size can be 0 because MultiFXChainElement ignores it.
    element->setHost (this);
    element->prepareToPlay (getSampleRate(), 0);
    sendChangeMessage();
}

void MultiFXChain::typedItemRemoved (MultiFXChainElement* element)
{
    element->removeChangeListener (this);
    sendChangeMessage();
}

void MultiFXChain::infoChanged()
{
    for (auto* element : getTypedItems())
        element->reattach (*this);
}

} // namespace vrnx
