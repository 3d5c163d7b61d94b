#include "items/views/TromvekTreeItemDragAndDropComponent.h"

#include "core/Backwards.h"
#include "core/XmlDocuments.h"
#include "items/AudioItem.h"
#include "items/views/AudioDragAndDropContainer.h"
#include "items/views/DragDescriptions.h"
#include "ui/look/SVGIcon.h"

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

void TromvekTreeItemDragAndDropComponent::addFilesFromSystem (const juce::StringArray& paths)
{
    for (const auto& path : backwards (paths))
        if (juce::File::isAbsolutePath (path))
            addFile (path);
}

bool TromvekTreeItemDragAndDropComponent::startDragFrom (juce::Component* origin)
{
    auto* container = AudioDragAndDropContainer::findContainerFor (origin);

    if (container == nullptr || container->isDragAndDropActive())
        return false;

    setSize (iconSize * (objects.size() + fileNames.size()), iconSize);
    juce::Image image (juce::Image::ARGB, std::max (1, getWidth()), getHeight(), true);

    {
        juce::Graphics g (image);
        paint (g);
    }

    container->startDrag (DragDescriptions::dragSource, *this, image, false, nullptr);
    return true;
}

void TromvekTreeItemDragAndDropComponent::notifyDropped()
{
    if (auto* item = getTaggedItems().getLast())
        item->wasDropped();
}

void TromvekTreeItemDragAndDropComponent::paint (juce::Graphics& g)
{
    auto square = juce::Rectangle<int> (getHeight(), getHeight()).toFloat();
    g.setColour (juce::Colours::white);

    for (const auto* object : getObjects<DraggableObject>())
    {
        if (const auto icon = SVGIcon::getInstance()->getIconPath (object->getIconName()); ! icon.isEmpty())
            g.fillPath (icon, icon.getTransformToScaleToFit (square, true));

        square.translate (square.getWidth(), 0.0f);
    }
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
    return readXmlFile (file);
}

} // namespace vrnx
