#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace vrnx
{

class LayoutSlotSource;

/** Remembers what is shown over an editor, so that the next editor can show it again. Message thread only. */
class LayoutStore
{
public:
    /** Who opened the modal panel, and where it goes. */
    struct ModalPlacement
    {
        const void* key = nullptr;
        juce::String slotName;
        juce::BorderSize<int> insets;
    };

    ~LayoutStore();

    juce::Component* findOverlay (const juce::String& slotName) const;
    juce::Component* findOverlayForSource (const LayoutSlotSource*) const;

    /** Replaces the slot's earlier overlay. The store owns none of them. */
    void registerOverlay (const juce::String& slotName, juce::Component& overlay);
    void unregisterOverlay (const juce::Component& overlay);

    /** Null while no modal panel is open. */
    juce::Component* getModalComponent() const { return modalComponent; }

    /** Deletes the previous panel. A panel may also close by being deleted. */
    void setModalComponent (std::unique_ptr<juce::Component>);

    ModalPlacement modalPlacement;

private:
    juce::Component::SafePointer<juce::Component> modalComponent;
    std::map<juce::String, juce::Component::SafePointer<juce::Component>> overlays;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LayoutStore)
};

} // namespace vrnx
