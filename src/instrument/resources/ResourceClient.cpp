#include "instrument/resources/ResourceClient.h"

#include "instrument/resources/ResourceManager.h"

namespace vrnx
{

ResourceClient::ResourceClient (std::shared_ptr<ResourceManager> givenManager)
    : manager (givenManager != nullptr ? std::move (givenManager) : ResourceManager::getInstance())
{
}

ResourceClient::~ResourceClient()
{
    if (auto* last = getResource())
        manager->release (*last, *this);
}

void ResourceClient::requestResource (bool wait)
{
    const juce::ScopedLock guard (changeLock);

    if (! manager->requestResource (*this, wait))
        resourceUnavailable();
}

void ResourceClient::setResource (Resource* newResource)
{
    ResourceManager::Leftovers unused; // Declared before the lock, so that it goes after it.
    const juce::ScopedLock guard (changeLock);
    auto* previous = resource.exchange (newResource);

    if (previous == newResource)
        return;

    if (newResource != nullptr)
        newResource->clients.addIfNotAlreadyThere (this);
    else
        tryResource (nullptr);

    // Last, since a resource without clients may be deleted at any moment.
    if (previous != nullptr)
        unused = manager->release (*previous, *this);
}

} // namespace vrnx
