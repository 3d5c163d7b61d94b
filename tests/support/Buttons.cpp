#include "support/Buttons.h"

#include "support/Messages.h"

namespace vrnx::test
{

juce::Button& findButton (juce::Component& parent, const juce::String& textStart)
{
    const auto matches = [&] (juce::Button& button) { return button.getButtonText().startsWith (textStart); };

    if (auto* button = findInside<juce::Button> (parent, matches))
        return *button;

    throw std::runtime_error ("no button " + textStart.quoted().toStdString());
}

void press (juce::Component& parent, const juce::String& textStart)
{
    deliverMessages();
    findButton (parent, textStart).triggerClick();
    deliverMessages();
}

} // namespace vrnx::test
