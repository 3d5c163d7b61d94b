#include "instrument/resources/ResourceManager.h"

#include "core/Backwards.h"
#include "ui/Dialogs.h"

namespace vrnx
{

namespace
{
constexpr auto resourcesTag = "resources";
constexpr int progressPollMs = 5;
constexpr int purgeItem = 1;

/** Takes the resources that meet the condition out of the list. */
template <typename Condition>
ResourceManager::Resources extract (ResourceManager::Resources& list, Condition&& condition)
{
    const auto firstTaken =
        std::stable_partition (list.begin(), list.end(), [&] (const auto& each) { return ! condition (*each); });

    ResourceManager::Resources taken (firstTaken, list.end());
    list.erase (firstTaken, list.end());
    return taken;
}

void paintEmbedding (juce::Graphics& g, const Resource& resource, juce::Rectangle<float> cell)
{
    if (! resource.supportsEmbedding())
    {
        g.drawLine ({ cell.getTopLeft(), cell.getBottomRight() });
        g.drawLine ({ cell.getBottomLeft(), cell.getTopRight() });
    }
    else if (resource.isEmbedded())
    {
        g.fillEllipse (cell);
    }
    else
    {
        g.drawEllipse (cell, 1.0f);
    }
}
} // namespace

std::shared_ptr<ResourceManager> ResourceManager::getInstance()
{
    static juce::CriticalSection instanceLock;
    static std::weak_ptr<ResourceManager> instance;

    const juce::ScopedLock guard (instanceLock);
    auto manager = instance.lock();

    if (manager == nullptr)
        instance = manager = std::make_shared<ResourceManager>();

    return manager;
}

bool ResourceManager::requestResource (ResourceClient& client, bool wait)
{
    std::shared_ptr<Resource> created;

    // Another thread may list the same resource while this one loads it. Then that one is taken, and ours dropped.
    for (auto known = getResources(); ! offer (known, client); known = getResources())
    {
        if (created == nullptr)
            created = createAndLoad (client, wait);

        if (created == nullptr)
            return false;

        if (addUnlessListHasChanged (created, known))
            return offer ({ created }, client);
    }

    return true;
}

bool ResourceManager::offer (const Resources& candidates, ResourceClient& client)
{
    for (const auto& candidate : candidates)
    {
        if (client.tryResource (candidate.get()))
        {
            client.setResource (candidate.get());

            // It may have been released or purged while the client was looking at it.
            addResource (candidate);
            return true;
        }
    }

    return false;
}

std::shared_ptr<Resource> ResourceManager::createAndLoad (ResourceClient& client, bool wait)
{
    auto resource = client.createResource (nullptr);

    if (resource == nullptr)
        return nullptr;

    // How much a resource loads depends on who it is for.
    resource->clients.add (&client);
    resource->reload();

    while (wait && resource->getProgress() < 1.0)
        juce::Thread::sleep (progressPollMs);

    resource->clients.removeFirstMatchingValue (&client);
    return resource;
}

bool ResourceManager::addUnlessListHasChanged (const std::shared_ptr<Resource>& resource, const Resources& known)
{
    const juce::ScopedLock guard (lock);

    if (resources != known)
        return false;

    resources.push_back (resource);
    return true;
}

void ResourceManager::addResource (std::shared_ptr<Resource> resource)
{
    const juce::ScopedLock guard (lock);

    if (resource == nullptr || std::find (resources.begin(), resources.end(), resource) != resources.end())
        return;

    resources.push_back (std::move (resource));
}

ResourceManager::Resources ResourceManager::getResources() const
{
    const juce::ScopedLock guard (lock);
    return resources;
}

ResourceManager::Leftovers::~Leftovers()
{
    if (resources.empty() || juce::MessageManager::getInstanceWithoutCreating() == nullptr
        || juce::MessageManager::existsAndIsLockedByCurrentThread())
        return;

    juce::MessageManager::callAsync ([spent = std::move (resources)] {});
}

ResourceManager::Leftovers ResourceManager::release (Resource& resource, ResourceClient& client)
{
    const juce::ScopedLock guard (lock);
    resource.clients.removeFirstMatchingValue (&client);

    // Kept, it would hold a whole file's peaks, or samples, for as long as the process runs.
    if (resource.getNumClients() > 0 || resource.isEmbedded())
        return {};

    return extract (resources, [&] (const Resource& each) { return &each == &resource; });
}

void ResourceManager::purge()
{
    // Deleting a resource may wait for its thread, so these go after the lock does.
    Leftovers unused;

    const juce::ScopedLock guard (lock);
    unused =
        extract (resources, [] (const Resource& each) { return each.getNumClients() == 0 && ! each.isEmbedded(); });
}

std::unique_ptr<juce::XmlElement> ResourceManager::createXml() const
{
    auto element = std::make_unique<juce::XmlElement> (resourcesTag);

    for (const auto& resource : backwards (getResources()))
        if (resource->isEmbedded())
            element->addChildElement (resource->createEmbeddedXml().release());

    return element;
}

void ResourceManager::loadResources (const juce::XmlElement& element, ResourceFactory& factory)
{
    for (int i = element.getNumChildElements(); --i >= 0;)
        addResource (factory.createResource (element.getChildElement (i)));
}

int ResourceManager::getNumRows()
{
    return (int) getResources().size();
}

std::shared_ptr<Resource> ResourceManager::getResourceInRow (int row) const
{
    const juce::ScopedLock guard (lock);
    return juce::isPositiveAndBelow (row, resources.size()) ? resources[(size_t) row] : nullptr;
}

void ResourceManager::paintRowBackground (juce::Graphics& g, int, int, int, bool isSelected)
{
    if (isSelected)
        g.fillAll (juce::Colours::red);
}

void ResourceManager::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool)
{
    const auto resource = getResourceInRow (row);
    const juce::Rectangle<int> cell (width, height);

    if (resource == nullptr)
        return;

    switch (column)
    {
        case nameColumn: g.drawText (resource->getDisplayName(), cell, juce::Justification::left); break;
        case clientsColumn:
            g.drawText (juce::String (resource->getNumClients()), cell, juce::Justification::left);
            break;
        case embeddedColumn: paintEmbedding (g, *resource, cell.toFloat()); break;
        case previewColumn: resource->drawPreview (g, cell); break;
        default: break;
    }
}

void ResourceManager::cellClicked (int row, int column, const juce::MouseEvent& event)
{
    // The last client may go while the menu is open, and purging renumbers the rows.
    const auto self = shared_from_this();
    const std::weak_ptr<Resource> clicked = getResourceInRow (row);

    if (event.mods.isRightButtonDown())
        showMenu();

    if (const auto resource = clicked.lock())
    {
        if (column == embeddedColumn)
            resource->setEmbedded (! resource->isEmbedded());
        else if (column == previewColumn)
            resource->getAttachedObject();
    }

    sendChangeMessage();
}

void ResourceManager::showMenu()
{
    juce::PopupMenu menu;
    menu.addItem (purgeItem, "purge");

    if (Dialogs::showMenu (menu) == purgeItem)
        purge();
}

} // namespace vrnx
