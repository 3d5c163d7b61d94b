/*
 * Derives the list of sources from the list of connections, so a subclass supplies only the
 * latter.
 */
#include "modulation/ModulationConnectionSource.h"

#include "core/Backwards.h"
#include "modulation/ModulationConnection.h"

namespace vrnx
{

void ModulationConnectionSource::getModulationSources (juce::Array<ModulationSource*>& result)
{
    juce::Array<ModulationConnection*> connections;
    getModulationConnections (connections);
    result.clearQuick();

    // getSource gives null once the source is gone, and such a connection adds nothing.
    for (const auto* connection : backwards (connections))
        if (auto* source = connection->getSource(); source != nullptr && ! source->isBuiltIn())
            result.addIfNotAlreadyThere (source);
}

} // namespace vrnx
