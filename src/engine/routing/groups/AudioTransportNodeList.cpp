/*
 * Holds the transport nodes for one side of a group and tells the group whenever one arrives or
 * leaves. A new node gets the list's own direction, so a list never creates nodes for the other
 * side. Stored nodes can also be read into the first existing node, which leaves the list itself
 * unchanged.
 */
#include "engine/routing/groups/AudioTransportNodeList.h"

#include "core/XmlDocuments.h"
#include "engine/routing/groups/AudioGroup.h"

namespace vrnx
{

AudioTransportNodeList::AudioTransportNodeList (AudioGroup& owner,
                                                TransportDirection side,
                                                const juce::String& listName)
    : TypedAudioItemList (owner.getHistory()),
      group (owner),
      direction (side),
      name (listName)
{
}

std::unique_ptr<AudioItem> AudioTransportNodeList::createItem (const juce::XmlElement*)
{
    return std::make_unique<AudioTransportNode> (group, juce::String(), direction);
}

const juce::XmlElement* AudioTransportNodeList::findXmlChild (const juce::XmlElement& parent) const
{
    // The inputs skip no element and the outputs skip one. The count falls only at elements with
    // the right tag, so others in between do not matter; if there is just one with the tag, the
    // outputs get null.
    auto numToSkip = direction == TransportDirection::groupInput ? 0 : 1;

    for (const auto* child : parent.getChildIterator())
        if (hasTag (*child, getXmlTag()) && numToSkip-- == 0)
            return child;

    return nullptr;
}

void AudioTransportNodeList::readIntoFirstNode (const juce::XmlElement& parent)
{
    const auto* element = findXmlChild (parent);
    auto* node = getTypedItems().getFirst();

    // With two stored nodes, the second is read over the first, into the same node.
    if (element != nullptr && node != nullptr)
        for (const auto* child : element->getChildIterator())
            if (isItemElement (*child))
                node->readXml (*child, XmlFlags::hostState, nullptr);
}

void AudioTransportNodeList::typedItemAdded (AudioTransportNode* node)
{
    group.addTransportNode (*node, direction);
}

void AudioTransportNodeList::typedItemRemoved (AudioTransportNode* node)
{
    group.removeTransportNode (*node, direction);
}

} // namespace vrnx
