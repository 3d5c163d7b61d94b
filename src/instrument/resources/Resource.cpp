#include "instrument/resources/Resource.h"

#include "instrument/resources/ResourceClient.h"

namespace vrnx
{

Resource::~Resource()
{
    dismissClients();
}

void Resource::dismissClients()
{
    while (auto* client = clients.getLast())
        client->setResource (nullptr);
}

bool Resource::allClientsReadFiles() const
{
    const juce::ScopedLock guard (clients.getLock());
    return std::all_of (clients.begin(), clients.end(), [] (const auto* client) { return client->readsFileItself(); });
}

} // namespace vrnx
