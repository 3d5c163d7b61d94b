#include "ui/zoom/PointerPosition.h"

#include "ui/zoom/Zoomer.h"

namespace vrnx
{

PointerPosition::PointerPosition (const juce::MouseEvent& event, const juce::Component& relativeTo)
    : current (relativeTo.getLocalPoint (event.eventComponent, event.getPosition())),
      pressed (relativeTo.getLocalPoint (event.eventComponent, event.getMouseDownPosition()))
{
    const auto* view = relativeTo.findParentComponentOfClass<Zoomer>();
    const auto tolerance = view != nullptr ? view->getFloatError() : 0;

    if (tolerance == 0)
        return;

    // The mouse itself knows better, unless it has moved on since the event.
    const auto refine = [&] (juce::Point<int>& position, juce::Point<float> onScreen)
    {
        const auto exact = relativeTo.getLocalPoint (view, view->getLocalPoint (nullptr, onScreen).roundToInt());

        if (std::abs (exact.x - position.x) <= tolerance && std::abs (exact.y - position.y) <= tolerance)
            position = exact;
    };

    refine (current, event.source.getScreenPosition());
    refine (pressed, event.source.getLastMouseDownPosition());
}

} // namespace vrnx
