/*
 * Funnels changes of a parameter's value, whether from sliders, menus, undo steps or documents,
 * through setValue, which clamps, stores, recalculates, tells dependants, records undo and then
 * tells listeners, in that order. Gestures and undo share valueBeforeChange: it holds the
 * normalised value from before a change, and recordUndo compares the new value with it. The
 * recorded steps replay without an undo manager, so they record nothing themselves. Stored values
 * come in a list form, which is searched by name, and an object form, which is read from the given
 * element directly.
 */
#include "parameters/Parameter.h"

#include "core/Backwards.h"
#include "core/XmlDocuments.h"
#include "parameters/ParameterChanges.h"
#include "parameters/views/ParameterSlider.h"
#include "ui/Dialogs.h"
#include "ui/look/SVGIcon.h"

namespace vrnx
{

namespace
{
constexpr auto listFormTag = "parameter";
constexpr auto parentListTag = "parameters";
constexpr auto nameAttribute = "name";
constexpr auto lockedAttribute = "locked";
} // namespace

juce::String ParameterTextConverter::valueToText (const Parameter* parameter) const
{
    return juce::String (parameter->getValue(), 2);
}

juce::String ParameterTextConverter::nameToText (const Parameter* parameter) const
{
    return parameter->getDisplayName();
}

Parameter::Parameter (const juce::String& parameterName)
{
    Parameter::setName (parameterName);
}

void Parameter::setValue (double newValue, juce::UndoManager* undo, const juce::String& changeName, bool notify)
{
    if (newValue == getValue())
        return;

    newValue = clamp (newValue);

    // NaN passes through clamp because its comparisons are false, and an infinity does when
    // clamping is off. With clamping on, an infinity has already become the nearer bound.
    if (! std::isfinite (newValue))
        return;

    // Has to come before the new value is stored, or recordUndo would find no difference and
    // record nothing.
    if (undo != nullptr)
        rememberNormalisedValue();

    value = newValue;
    refresh();

    if (notify)
        for (auto* dependant : backwards (dependants))
            dependant->updateModifierState();

    recordUndo (undo, changeName);
    sendChangeMessage();

    // Without a copy, since hosts automate on the audio thread. If a listener leaves, the next one takes its index.
    for (int i = 0; i < listeners.size();)
    {
        auto* listener = listeners[i];
        listener->parameterChanged (this);

        if (listeners[i] == listener)
            ++i;
    }
}

double Parameter::clamp (double unclamped) const
{
    if (! clamping)
        return unclamped;

    // With a range from 0 to 1, -0.2 gives 0 and 1.4 gives 1.
    return unclamped < getMinimum() ? getMinimum() : std::min (unclamped, getMaximum());
}

void Parameter::refresh()
{
    // Comes first, so that the recalculator already sees the new value and what an override
    // derives from it.
    updateCurrentValue (getValue());

    if (recalculator != nullptr)
        recalculator->recalculate (this);
}

void Parameter::updateCurrentValue (double newValue)
{
    value = newValue;
    audioValue = (float) newValue;
}

double Parameter::normalise (double plainValue) const
{
    const auto minimum = getMinimum(), maximum = getMaximum();
    // In a range from -1 to 1, 0.5 becomes 1.5 / 2 = 0.75. An empty range would divide by zero.
    return minimum == maximum ? maximum : (plainValue - minimum) / (maximum - minimum);
}

void Parameter::setNormalisedValue (double normalised, juce::UndoManager* undo, bool notify)
{
    // The inverse of normalise: from -1 to 1, 0.75 gives -1 + 2 * 0.75 = 0.5.
    if (normalised != getNormalisedValue())
        setValue (getMinimum() + (getMaximum() - getMinimum()) * normalised, undo, {}, notify);
}

void Parameter::dragNormalised (double distance, const juce::MouseEvent&, double stepFraction)
{
    // The distance counts from the start of the gesture, not from the last call. From 0.5 with a
    // step of 0.01, a distance of 20 gives 0.7 and a later 30 gives 0.8. No undo manager is
    // passed, since setValue would then overwrite the remembered start.
    setNormalisedValue (valueBeforeChange + distance * stepFraction);
}

void Parameter::recordUndo (juce::UndoManager* undo, const juce::String& changeName)
{
    // Both sides are normalised, so a gesture that ends where it began leaves no step in the
    // history.
    if (undo == nullptr || ! undoable || getNormalisedValue() == valueBeforeChange)
        return;

    if (changeName.isNotEmpty())
        undo->beginNewTransaction (getTransactionName (changeName));

    // perform runs the step at once, but the parameter already has that value, so
    // setNormalisedValue returns without telling anybody again.
    undo->perform (new ParameterChangeHistoryItem (*this, getNormalisedValue()));
}

void Parameter::setName (const juce::String& newName)
{
    setTagPrefix (newName);
    setName (newName, false);
}

void Parameter::setDisplayName (const juce::String& newName)
{
    displayName = newName;
    sendChangeMessage();
}

juce::String Parameter::getIconName() const
{
    const auto optionIcon = getCurrentOptionIcon();
    return optionIcon.isNotEmpty() ? optionIcon : iconName;
}

void Parameter::setIconName (const juce::String& newName)
{
    iconName = newName;
    sendChangeMessage();
}

juce::String Parameter::getValueText() const
{
    // Two options are a switch, which is on unless it is off.
    if (options.size() == 2)
        return options[isCurrent (*options[0]) ? 0 : 1]->getName();

    // Searches from the last option, so among several matches the last gives the text, while
    // findCurrentOption takes the first.
    for (const auto* option : backwards (options))
        if (isCurrent (*option))
            return option->getName();

    // The converter is at first the parameter itself. It is held weakly, so the three decimals
    // appear once a converter has been deleted or set to null.
    return textConverter != nullptr ? textConverter->valueToText (this) : juce::String (getValue(), 3);
}

void Parameter::setTextConverter (ParameterTextConverter* newConverter)
{
    if (newConverter == textConverter.get())
        return;

    textConverter = newConverter;
    sendChangeMessage();
}

void Parameter::setDisplayOnly (bool shouldBeDisplayOnly)
{
    displayOnly = shouldBeDisplayOnly;
    sendChangeMessage();
}

void Parameter::setLocked (bool shouldBeLocked)
{
    locked = shouldBeLocked;
    sendChangeMessage();
}

void Parameter::setOrigin (double newOrigin)
{
    if (std::exchange (origin, newOrigin) != newOrigin)
        sendChangeMessage();
}

bool Parameter::isCurrent (const ParameterOption& option) const
{
    // Without the noTag test, every untagged option would count as current while no tag is set.
    return option.getValue() == getValue()
           || (option.getTag() != ParameterOption::noTag && option.getTag() == currentOptionTag);
}

ParameterOption* Parameter::findCurrentOption() const
{
    for (auto* option : options)
        if (isCurrent (*option))
            return option;

    return nullptr;
}

juce::String Parameter::getCurrentOptionIcon() const
{
    const auto* option = findCurrentOption();
    return option != nullptr ? option->getText() : juce::String();
}

int Parameter::addOptionsToMenu (juce::PopupMenu& menu, int firstId) const
{
    const auto* current = findCurrentOption();
    // Option i gets the id firstId + 1 + i. With a firstId of 10, three options get 11 to 13, and
    // 14 is returned.
    auto nextId = firstId + 1;

    for (const auto* option : options)
        menu.addItem (nextId++, option->getName(), true, option == current,
                      SVGIcon::getInstance()->createIconDrawable (option->getText(), option == current));

    return nextId;
}

void Parameter::handleOptionsMenuResult (int result, int firstId)
{
    // Undoes the numbering of addOptionsToMenu: result 12 with a firstId of 10 is option 1. An id
    // outside the options gives null.
    auto* option = result != Dialogs::menuDismissed ? options[result - firstId - 1] : nullptr;

    if (option == nullptr || option->offerToListener (*this))
        return;

    setValue (option->getValue());
    currentOptionTag = option->getTag();
}

void Parameter::showOptionsMenu()
{
    if (options.isEmpty())
        return;

    juce::PopupMenu menu;
    addOptionsToMenu (menu, 0);

    // The parameter can be deleted while the menu is open, so it is watched through a weak
    // reference.
    const juce::WeakReference<Parameter> self (this);
    const auto result = Dialogs::showMenu (menu);

    if (self != nullptr)
        handleOptionsMenuResult (result, 0);
}

std::unique_ptr<juce::Component> Parameter::createComponent()
{
    return std::make_unique<ParameterSlider> (this, juce::String(), false);
}

void Parameter::showPopupMenu (ParameterSlider& slider)
{
    juce::PopupMenu menu;
    addOptionsToMenu (menu, 0);
    menu.addSeparator();

    if (slider.getParameters().size() > 1)
        menu.addSectionHeader (getName() + ":");

    addModulationMenu (menu, slider.getTargetIndex());

    const juce::WeakReference<Parameter> self (this);
    const juce::Component::SafePointer<ParameterSlider> asker (&slider);
    const auto result = Dialogs::showMenu (menu);

    if (self == nullptr || asker == nullptr)
        return;

    // The options were added with a firstId of 0, so their ids start at 1. Any other result goes
    // to the modulation menu.
    if (auto* option = options[result - 1])
        chooseOption (*option, slider);
    else
        handleModulationMenuResult (result, &slider, slider.getTargetIndex());
}

void Parameter::chooseOption (ParameterOption& option, ParameterSlider& slider)
{
    const juce::Component::SafePointer<ParameterSlider> asker (&slider);
    // Copied now, because the option may no longer exist once its listener returns.
    const auto optionValue = option.getValue();

    slider.beginChange();
    // Set before the offer, so the tag changes even when the listener deals with the choice and
    // the value stays.
    currentOptionTag = option.getTag();

    // The listener may ask the user in turn, so anything can be gone after it.
    if (! option.offerToListener (*this) && asker != nullptr)
        slider.setValueOnAll (optionValue);

    if (asker != nullptr)
        slider.endChange();
}

std::unique_ptr<juce::XmlElement> Parameter::createXml (const juce::String& nameSuffix, int flags) const
{
    auto element = std::make_unique<juce::XmlElement> (listFormTag);
    element->setAttribute (nameAttribute, getName() + nameSuffix);
    element->setAttribute (valueAttribute, getValue());
    writeModulations (*element, flags);
    return element;
}

void Parameter::addToXml (juce::XmlElement& parent, int flags, const juce::String& nameSuffix) const
{
    // The parent takes ownership of the released element.
    parent.addChildElement (createXml (nameSuffix, flags).release());
}

const juce::XmlElement* Parameter::findXmlFor (const juce::XmlElement& xml, const juce::String& nameSuffix) const
{
    const auto fullName = getName() + nameSuffix;

    if (hasTag (xml, listFormTag) && xml.getStringAttribute (nameAttribute).equalsIgnoreCase (fullName))
        return &xml;

    // Inside a "parameters" element a child with any tag will do; elsewhere it must be a
    // "parameter". The name has to match in case here, unlike the name of the element itself
    // above.
    for (const auto* child : xml.getChildIterator())
        if ((hasTag (xml, parentListTag) || hasTag (*child, listFormTag))
            && child->compareAttribute (nameAttribute, fullName))
            return child;

    return nullptr;
}

void Parameter::readFromXml (const juce::XmlElement& xml,
                             int flags,
                             juce::UndoManager* undo,
                             const juce::String& nameSuffix)
{
    const auto* element = findXmlFor (xml, nameSuffix);

    if (locked || element == nullptr)
        return;

    // Must still be in force when setStoredValue runs, also with an undo manager, which performs
    // the step at once. The earlier setting returns on leaving the method.
    const juce::ScopedValueSetter<bool> unclamped (clamping, false);

    // In the flat form the value stands in an attribute that is named like the parameter.
    const auto fullName = getName() + nameSuffix;
    setStoredValue (element->getDoubleAttribute (element->hasAttribute (fullName) ? fullName : valueAttribute), undo);
    readModulations (*element, flags, undo);
}

void Parameter::setStoredValue (double newValue, juce::UndoManager* undo)
{
    // The step reads the old value in its constructor, so it has to be made before the value
    // changes. It holds plain values, not normalised ones.
    if (undo != nullptr)
        undo->perform (new UndoableParameterChange (*this, newValue));
    else
        setValue (newValue);
}

void Parameter::writeXml (juce::XmlElement& element, int flags)
{
    element.setAttribute (nameAttribute, getName());
    element.setAttribute (valueAttribute, getValue());
    writeModulations (element, flags);
}

void Parameter::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    // The host's state is restored even into a locked parameter. The flags must equal hostState
    // exactly; a combination with others does not count.
    if (locked && flags != XmlFlags::hostState)
        return;

    locked = element.getBoolAttribute (lockedAttribute, locked);
    // Unlike readFromXml, this clamps. Without the attribute the current value is passed, and
    // setValue returns at once.
    setValue (element.getDoubleAttribute (valueAttribute, getValue()), undo);

    // The name makes the tag. A parameter that lost the tag it was found by would not be found at the next load.
    if (const auto storedName = element.getStringAttribute (nameAttribute); storedName.isNotEmpty())
    {
        if (hasTag (element, getXmlTag()))
            setName (storedName, false);
        else
            setName (storedName);
    }

    readModulations (element, flags, undo);
}

} // namespace vrnx
