#include "ui/layout/LayoutStore.h"

#include "ui/layout/OverLayComponent.h"

namespace vrnx
{

LayoutStore::~LayoutStore()
{
    setModalComponent (nullptr);
}

juce::Component* LayoutStore::findOverlay (const juce::String& slotName) const
{
    const auto entry = overlays.find (slotName);
    return entry != overlays.end() ? entry->second.getComponent() : nullptr;
}

juce::Component* LayoutStore::findOverlayForSource (const LayoutSlotSource* source) const
{
    for (const auto& [slotName, component] : overlays)
        if (auto* overlay = dynamic_cast<OverLayComponent*> (component.getComponent()))
            if (&overlay->getSlotSource() == source)
                return overlay;

    return nullptr;
}

void LayoutStore::registerOverlay (const juce::String& slotName, juce::Component& overlay)
{
    overlays[slotName] = &overlay;
}

void LayoutStore::unregisterOverlay (const juce::Component& overlay)
{
    for (auto entry = overlays.begin(); entry != overlays.end();)
        entry = entry->second.getComponent() == &overlay ? overlays.erase (entry) : std::next (entry);
}

void LayoutStore::setModalComponent (std::unique_ptr<juce::Component> panel)
{
    // The old panel goes last, so that whatever its destructor calls finds the store in order.
    const std::unique_ptr<juce::Component> previous (modalComponent.getComponent());
    modalComponent = panel.release();
}

} // namespace vrnx
