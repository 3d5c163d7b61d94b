#pragma once

#include "ui/layout/LayoutStore.h"

namespace vrnx
{

/** Mixed into an editor that marks out named rectangles, the slots, in which others show panels.

    What is shown is kept in a LayoutStore, which outlives the editor. Message thread only.
*/
class LayoutSlotProvider : public juce::ComponentListener
{
public:
    LayoutSlotProvider (LayoutStore&, juce::Component& host);
    ~LayoutSlotProvider() override;

    /** The component itself if it is a provider, or else its nearest ancestor that is one, or null. */
    static LayoutSlotProvider* findFor (juce::Component*);

    /** Lets a child of the host mark the slot of that name. */
    void addSlot (juce::Component& slotComponent, const juce::String& name);
    bool hasSlot (const juce::String& name) const { return findSlot (name) != nullptr; }

    /** As placeInSlot, over a slot that the panel then follows. An unknown slot changes nothing. */
    void showInSlot (std::unique_ptr<juce::Component> panel,
                     const void* key,
                     const juce::String& slotName,
                     juce::BorderSize<int> insets);

    /** Shows a modal panel in place of any other, on a backdrop over the area. An empty area stands for the host.

        The key tells who is asking. A null panel closes the open one, and so does asking again with its key.
        The panel fills the backdrop less the insets; without insets it keeps its own size, if it has one.
    */
    void placeInSlot (std::unique_ptr<juce::Component> panel,
                      const void* key,
                      juce::Rectangle<int> area,
                      juce::BorderSize<int> insets);

    /** Shows the overlay in the slot, and hides the one that was there. */
    void showOverlay (juce::Component& overlay, const juce::String& slotName);

    /** Shows what the store holds. A new editor calls this once it has added its slots. */
    void refreshOverlays();

    /** Null while no modal panel is open. */
    const void* getModalKey() const;

    juce::Component& getHostComponent() const { return host; }
    LayoutStore* getLayoutStore() const { return store; }

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

private:
    class ModalBackdrop;

    juce::Component* findSlot (const juce::String& name) const;
    void layOutSlot (const juce::String& name);
    void placeOverlay (const juce::String& slotName);
    void showModalComponent();

    juce::Component& host;
    juce::WeakReference<LayoutStore> store;
    std::map<juce::String, juce::Component::SafePointer<juce::Component>> slots;
    std::unique_ptr<ModalBackdrop> backdrop;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LayoutSlotProvider)
};

} // namespace vrnx
