#pragma once

#include "engine/fx/MultiFXChainElement.h"
#include "items/views/AudioItemComp.h"
#include "modulation/views/ContextModulationConnectionsListGUI.h"

namespace vrnx
{

/** An element's row in a chain: its editor and buttons that move it, above the rows of its modulation connections.

    It sets its own height to fit them. Does nothing once the element is gone.
*/
class MultiFXChainElemtGUI : public AudioItemComp
{
public:
    explicit MultiFXChainElemtGUI (MultiFXChainElement&);

    void paint (juce::Graphics&) override;
    void resized() override;
    void childBoundsChanged (juce::Component*) override { fitHeight(); }
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    int getEditorHeight() const { return editor != nullptr ? editor->getHeight() : getHeight(); }
    void fitHeight();

    /** Past either end of the chain, the element comes in at the other. */
    void moveBy (int places);

    juce::WeakReference<MultiFXChainElement> element;

    IconButton moveDownButton { "bottom" }, moveUpButton { "top" }, viewButton;
    juce::TextButton menuButton { "P" };
    ContextModulationConnectionsListGUI connectionsList;
    std::unique_ptr<juce::Component> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiFXChainElemtGUI)
};

} // namespace vrnx
