#include "support/Mouse.h"

namespace vrnx::test
{

juce::MouseEvent
mouseEvent (juce::Component& component, juce::Point<int> position, int modifiers, juce::Point<int> pressedAt)
{
    const auto now = juce::Time::getCurrentTime();

    return { juce::Desktop::getInstance().getMainMouseSource(),
             position.toFloat(),
             juce::ModifierKeys (modifiers),
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &component,
             &component,
             now,
             pressedAt.toFloat(),
             now,
             1,
             position != pressedAt };
}

juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<int> position, int modifiers)
{
    return mouseEvent (component, position, modifiers, position);
}

void click (juce::Component& component, juce::Point<int> position, int modifiers)
{
    component.mouseDown (mouseEvent (component, position, modifiers));
    component.mouseUp (mouseEvent (component, position, modifiers));
}

void drag (juce::Component& component, juce::Point<int> from, juce::Point<int> to, int modifiers)
{
    component.mouseDown (mouseEvent (component, from, modifiers));
    component.mouseDrag (mouseEvent (component, to, modifiers, from));
    component.mouseUp (mouseEvent (component, to, modifiers, from));
}

void turnWheel (juce::Component& component, float deltaY, juce::Point<int> position, int modifiers)
{
    component.mouseWheelMove (mouseEvent (component, position, modifiers), { 0.0f, deltaY, false, false, false });
}

} // namespace vrnx::test
