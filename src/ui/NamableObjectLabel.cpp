#include "ui/NamableObjectLabel.h"

namespace vrnx
{

NamableObjectLabel::NamableObjectLabel (NamableObject* objectToEdit, juce::ChangeBroadcaster* source)
    : Label ("name"),
      object (objectToEdit),
      otherSource (source != objectToEdit ? source : nullptr)
{
    // As a registered listener the object would be called even after its death.
    onTextChange = [this]
    {
        if (object != nullptr)
            object->labelTextChanged (this);
    };

    if (auto* broadcaster = getBroadcaster())
        broadcaster->addChangeListener (this);

    followObject();
}

NamableObjectLabel::~NamableObjectLabel()
{
    if (auto* broadcaster = getBroadcaster())
        broadcaster->removeChangeListener (this);
}

juce::ChangeBroadcaster* NamableObjectLabel::getBroadcaster() const
{
    return otherSource != nullptr ? otherSource : object.get();
}

void NamableObjectLabel::followObject()
{
    if (object == nullptr)
        return;

    setEditable (false, ! object->isNameLocked(), false);

    // Setting even the same text would end an edit in progress.
    if (getText() != object->getName())
        setText (object->getName(), juce::dontSendNotification);
}

} // namespace vrnx
