#include "ui/layout/LayoutSlotSource.h"

#include "ui/layout/LayoutSlotProvider.h"
#include "ui/layout/OverLayComponent.h"

namespace vrnx
{

LayoutSlotSource::LayoutSlotSource() = default;

LayoutSlotSource::~LayoutSlotSource()
{
    // Views inside the panel may call hideFromOverlay as they go.
    overlay.reset();
}

void LayoutSlotSource::attachToProvider (juce::Component* where)
{
    provider = LayoutSlotProvider::findFor (where);

    if (provider == nullptr)
        return;

    if (overlay == nullptr)
        if (auto content = createLayoutComponent())
            overlay = std::make_unique<OverLayComponent> (*provider, std::move (content), *this);

    if (overlay != nullptr && overlay->isVisible())
        hideFromOverlay();
    else
        showInOverlay();
}

void LayoutSlotSource::showInOverlay()
{
    if (auto* slots = getProvider(); slots != nullptr && overlay != nullptr)
        slots->showOverlay (*overlay, getLayoutSlotNames()[0]);
}

void LayoutSlotSource::hideFromOverlay()
{
    if (overlay != nullptr)
        overlay->setVisible (false);
}

LayoutSlotProvider* LayoutSlotSource::getProvider() const
{
    return provider == nullptr && overlay != nullptr ? overlay->getProvider() : provider.get();
}

} // namespace vrnx
