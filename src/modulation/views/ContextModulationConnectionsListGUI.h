#pragma once

#include "modulation/ModulationConnectionSource.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** The rows of one object's connections, with the first at the top. It sets its own height to fit them.

    Once the object is gone, it keeps the rows that it has. Message thread only.
*/
class ContextModulationConnectionsListGUI : public juce::Component,
                                            public juce::ChangeListener
{
public:
    explicit ContextModulationConnectionsListGUI (ModulationConnectionSource*);
    ~ContextModulationConnectionsListGUI() override;

    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { followSource(); }

private:
    void followSource();
    void rebuildRows();

    juce::WeakReference<ModulationConnectionSource> source;
    juce::OwnedArray<juce::Component> rows;

    /** Weak, since a new connection may get the address of a deleted one. */
    std::vector<juce::WeakReference<ModulationConnection>> shown;
};

} // namespace vrnx
