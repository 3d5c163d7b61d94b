#include "ui/layout/LayoutSlotProvider.h"

#include "core/Supplier.h"
#include "ui/layout/ModalBackdrop.h"
#include "ui/layout/OverLayComponent.h"

namespace vrnx
{

LayoutSlotProvider::LayoutSlotProvider (LayoutStore& layoutStore, juce::Component& hostComponent)
    : host (hostComponent),
      store (&layoutStore),
      backdrop (std::make_unique<ModalBackdrop>())
{
    backdrop->cover (host.getLocalBounds());
    host.addChildComponent (*backdrop);
    host.addComponentListener (this);
}

LayoutSlotProvider::~LayoutSlotProvider()
{
    host.removeComponentListener (this);

    for (const auto& [name, slot] : slots)
        if (slot != nullptr)
            slot->removeComponentListener (this);
}

LayoutSlotProvider* LayoutSlotProvider::findFor (juce::Component* component)
{
    if (auto* provider = dynamic_cast<LayoutSlotProvider*> (component))
        return provider;

    return findSupplier<LayoutSlotProvider> (component);
}

void LayoutSlotProvider::addSlot (juce::Component& slotComponent, const juce::String& name)
{
    if (auto* previous = findSlot (name))
        previous->removeComponentListener (this);

    slots[name] = &slotComponent;

    // The component that was replaced may still mark another slot.
    for (const auto& [slotName, slot] : slots)
        if (slot != nullptr)
            slot->addComponentListener (this);

    layOutSlot (name);
}

void LayoutSlotProvider::showInSlot (std::unique_ptr<juce::Component> panel,
                                     const void* key,
                                     const juce::String& slotName,
                                     juce::BorderSize<int> insets)
{
    if (auto* slot = findSlot (slotName); slot != nullptr && store != nullptr)
    {
        placeInSlot (std::move (panel), key, slot->getBounds(), insets);
        store->modalPlacement.slotName = slotName;
    }
}

void LayoutSlotProvider::placeInSlot (std::unique_ptr<juce::Component> panel,
                                      const void* key,
                                      juce::Rectangle<int> area,
                                      juce::BorderSize<int> insets)
{
    if (store == nullptr)
        return;

    const auto isAskedAgain = store->getModalComponent() != nullptr && store->modalPlacement.key == key;

    if (isAskedAgain || panel == nullptr)
    {
        store->modalPlacement = { nullptr, {}, insets };
        store->setModalComponent (nullptr);
        return;
    }

    store->modalPlacement = { key, {}, insets };
    store->setModalComponent (std::move (panel));

    backdrop->cover (area.isEmpty() ? host.getLocalBounds() : area);
    showModalComponent();
}

void LayoutSlotProvider::showOverlay (juce::Component& overlay, const juce::String& slotName)
{
    if (store == nullptr || ! hasSlot (slotName))
        return;

    if (auto* previous = store->findOverlay (slotName))
        previous->setVisible (false);

    store->registerOverlay (slotName, overlay);
    placeOverlay (slotName);
}

void LayoutSlotProvider::refreshOverlays()
{
    for (const auto& [name, slot] : slots)
        layOutSlot (name);

    showModalComponent();
}

const void* LayoutSlotProvider::getModalKey() const
{
    return store != nullptr && store->getModalComponent() != nullptr ? store->modalPlacement.key : nullptr;
}

void LayoutSlotProvider::componentMovedOrResized (juce::Component& component, bool, bool)
{
    const auto isHost = &component == &host;

    if (isHost)
        backdrop->cover (host.getLocalBounds());

    for (const auto& [name, slot] : slots)
        if (isHost || slot == &component)
            layOutSlot (name);
}

juce::Component* LayoutSlotProvider::findSlot (const juce::String& name) const
{
    const auto entry = slots.find (name);
    return entry != slots.end() ? entry->second.getComponent() : nullptr;
}

void LayoutSlotProvider::layOutSlot (const juce::String& name)
{
    if (store == nullptr || ! hasSlot (name))
        return;

    placeOverlay (name);

    if (name == store->modalPlacement.slotName)
        backdrop->cover (findSlot (name)->getBounds());
}

void LayoutSlotProvider::placeOverlay (const juce::String& slotName)
{
    auto* overlay = store->findOverlay (slotName);
    const auto* slot = findSlot (slotName);

    if (overlay == nullptr || slot->getParentComponent() == nullptr)
        return;

    if (auto* sourceOverlay = dynamic_cast<OverLayComponent*> (overlay))
        sourceOverlay->setProvider (*this);

    overlay->setBounds (slot->getBounds());
    slot->getParentComponent()->addAndMakeVisible (overlay);
    overlay->toFront (false);
    backdrop->toFront (false);
}

void LayoutSlotProvider::showModalComponent()
{
    if (auto* panel = store != nullptr ? store->getModalComponent() : nullptr)
        backdrop->show (*panel, store->modalPlacement.insets);
}

} // namespace vrnx
