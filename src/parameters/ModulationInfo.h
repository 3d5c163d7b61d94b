#pragma once

#include <juce_events/juce_events.h>

namespace vrnx
{

class ModulationList;
class ModulationSourceFactory;
class ModulationSourceList;

/** Knows where an object's modulation connections are kept, and which sources can be offered to it.

    A product fills in one of these; chains, elements and parameters attach to it in turn. It listens to the
    connection list, and owns nothing. Message thread only.
*/
class ModulationInfo : public virtual juce::ChangeListener
{
public:
    ModulationInfo();
    ~ModulationInfo() override;

    /** Takes the other's connection list, and adds its source lists and factories. */
    virtual void attachTo (const ModulationInfo& other);

    /** Drops the connection list, and the source lists and factories that the other has. */
    virtual void detachFrom (const ModulationInfo& other);

    /** Drops everything, then attaches. */
    virtual void reattach (const ModulationInfo& other);

    void setConnectionList (ModulationList*);
    void addSourceList (ModulationSourceList&);
    void addSourceFactory (ModulationSourceFactory&);

    ModulationList* getConnectionList() const;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

protected:
    /** Called after attaching. */
    virtual void infoChanged() {}

    juce::Array<juce::WeakReference<ModulationSourceList>> sourceLists;
    juce::Array<juce::WeakReference<ModulationSourceFactory>> sourceFactories;

private:
    juce::WeakReference<ModulationList> connectionList;

    JUCE_DECLARE_NON_COPYABLE (ModulationInfo)
};

} // namespace vrnx
