#pragma once

#include "engine/routing/groups/AudioTransportNode.h"
#include "items/TypedAudioItemList.h"

namespace vrnx
{

/** The inputs or the outputs of an AudioGroup. It owns the transport nodes, which count among the group's nodes. */
class AudioTransportNodeList : public TypedAudioItemList<AudioTransportNode>,
                               public virtual NamedObject
{
public:
    AudioTransportNodeList (AudioGroup& owner, TransportDirection, const juce::String& listName);

    AudioGroup& getGroup() const { return group; }
    TransportDirection getDirection() const { return direction; }
    juce::String getName() const override { return name; }

    std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override;

    juce::String getStaticTypeName() const override { return "AudioTransportNodeList"; }

    /** Both lists of a group have the same tag: the first element is the inputs' and the second the outputs'. */
    const juce::XmlElement* findXmlChild (const juce::XmlElement& parent) const override;

    /** Reads every stored node into the first existing one, which thereby keeps its connections. */
    void readIntoFirstNode (const juce::XmlElement& parent);

private:
    void typedItemAdded (AudioTransportNode*) override;
    void typedItemRemoved (AudioTransportNode*) override;

    AudioGroup& group;
    const TransportDirection direction;
    const juce::String name;
};

} // namespace vrnx
