/*
 * Passes a connection list, source lists and factories from one object to another through weak
 * references. Attaching replaces the connection list but adds to the other two, so reattach
 * empties all three first.
 */
#include "parameters/ModulationInfo.h"

#include "modulation/ModulationList.h"

namespace vrnx
{

ModulationInfo::ModulationInfo() = default;

ModulationInfo::~ModulationInfo()
{
    setConnectionList (nullptr);
}

void ModulationInfo::attachTo (const ModulationInfo& other)
{
    setConnectionList (other.connectionList);
    sourceLists.addArray (juce::Array (other.sourceLists));
    sourceFactories.addArray (juce::Array (other.sourceFactories));
    infoChanged();
}

void ModulationInfo::detachFrom (const ModulationInfo& other)
{
    // Dropped even if the other has a different connection list.
    setConnectionList (nullptr);
    sourceLists.removeValuesIn (other.sourceLists);
    sourceFactories.removeValuesIn (other.sourceFactories);
}

void ModulationInfo::reattach (const ModulationInfo& other)
{
    // Passing the object itself matches each entry it has, so nothing stays behind.
    detachFrom (*this);
    attachTo (other);
}

void ModulationInfo::setConnectionList (ModulationList* newList)
{
    // The reference is null if the list has been deleted, and then there is nothing to stop
    // listening to.
    if (connectionList != nullptr)
        connectionList->removeChangeListener (this);

    connectionList = newList;

    if (connectionList != nullptr)
        connectionList->addChangeListener (this);
}

void ModulationInfo::addSourceList (ModulationSourceList& list)
{
    sourceLists.add (&list);
}

void ModulationInfo::addSourceFactory (ModulationSourceFactory& factory)
{
    sourceFactories.add (&factory);
}

ModulationList* ModulationInfo::getConnectionList() const
{
    return connectionList;
}

} // namespace vrnx
