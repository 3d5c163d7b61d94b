#include "ui/Screens.h"

namespace vrnx
{

bool Screens::areAvailable()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

int Screens::getParentWidth (const juce::Component& component)
{
    if (component.getParentComponent() != nullptr || areAvailable())
        return component.getParentWidth();

    return component.getWidth();
}

} // namespace vrnx
