#include "items/views/TromvekTreeItemDragAndDropComponent.h"

#include "core/Backwards.h"
#include "items/AudioItem.h"

namespace vrnx
{

JUCE_IMPLEMENT_SINGLETON (TromvekTreeItemDragAndDropComponent)

TromvekTreeItemDragAndDropComponent::~TromvekTreeItemDragAndDropComponent()
{
    clearSingletonInstance();
}

TromvekTreeItemDragAndDropComponent* TromvekTreeItemDragAndDropComponent::getClearedInstance()
{
    auto* drag = getInstance();
    drag->objects.clear();
    drag->fileNames.clear();
    drag->modifierKeys = {};
    return drag;
}

void TromvekTreeItemDragAndDropComponent::addAudioItem (AudioItem* item)
{
    addItem (item);
}

AudioItem* TromvekTreeItemDragAndDropComponent::getLastAudioItem() const
{
    return getObjects<AudioItem>().getLast();
}

bool TromvekTreeItemDragAndDropComponent::hasItemFor (TaggedItemHandler& handler) const
{
    const auto items = getTaggedItems();
    return std::any_of (items.begin(), items.end(), [&] (auto* item) { return handler.canHandle (item); });
}

const TaggedItemBase* TromvekTreeItemDragAndDropComponent::findTaggedItem (const juce::String& tag) const
{
    for (const auto* item : backwards (getTaggedItems()))
        if (item->getTag().equalsIgnoreCase (tag))
            return item;

    return nullptr;
}

juce::File TromvekTreeItemDragAndDropComponent::findFileForTag (const juce::String& tag) const
{
    const auto* item = findTaggedItem (tag);
    return item != nullptr ? item->getFile() : juce::File();
}

std::unique_ptr<juce::XmlElement> TromvekTreeItemDragAndDropComponent::parseXmlForTag (const juce::String& tag) const
{
    const auto file = findFileForTag (tag);
    return file.existsAsFile() ? juce::parseXML (file) : nullptr;
}

} // namespace vrnx
