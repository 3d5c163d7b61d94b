#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

class ModulationConnection;
class ModulationSource;

/** Anything that can list modulation sources. */
class ModulationSourceProvider : public virtual juce::ChangeBroadcaster
{
public:
    virtual void getModulationSources (juce::Array<ModulationSource*>& result) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationSourceProvider)
};

/** An object that can list the connections that modulate its parameters. Message thread only. */
class ModulationConnectionSource : public ModulationSourceProvider
{
public:
    virtual void getModulationConnections (juce::Array<ModulationConnection*>& result) = 0;

    /** Each source of those connections once, from the last connection to the first, without the built-in ones. */
    void getModulationSources (juce::Array<ModulationSource*>& result) override;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationConnectionSource)
};

} // namespace vrnx
