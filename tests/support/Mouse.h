#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx::test
{

constexpr int leftButton = juce::ModifierKeys::leftButtonModifier;
constexpr int middleButton = juce::ModifierKeys::middleButtonModifier;
constexpr int rightButton = juce::ModifierKeys::rightButtonModifier;

/** An event on a component, with the given flags of juce::ModifierKeys, of a press that began at another point. */
juce::MouseEvent mouseEvent (juce::Component&, juce::Point<int> position, int modifiers, juce::Point<int> pressedAt);
juce::MouseEvent mouseEvent (juce::Component&, juce::Point<int> position = {}, int modifiers = leftButton);

/** These call the component's own handlers, and not its mouse listeners. */
void click (juce::Component&, juce::Point<int> position = {}, int modifiers = leftButton);
void drag (juce::Component&, juce::Point<int> from, juce::Point<int> to, int modifiers = leftButton);
void turnWheel (juce::Component&, float deltaY, juce::Point<int> position = {}, int modifiers = 0);

} // namespace vrnx::test
