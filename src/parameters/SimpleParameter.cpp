#include "parameters/SimpleParameter.h"

#include "parameters/TypedNumber.h"

#include "core/Backwards.h"
#include "core/XmlDocuments.h"

namespace vrnx
{

namespace
{
constexpr double usualDragSteps = 500.0;
constexpr double fineStepsPerStep = 10.0;

// The wheel moves a parameter by whole units, or by hundredths if its range is no wider than this.
constexpr double narrowRange = 2.0;
constexpr double narrowStepsPerUnit = 100.0;

constexpr auto stepSizeTag = "stepsize";
constexpr auto flagsAttribute = "flags";

double lookUp (const std::map<int, double>& steps, const juce::ModifierKeys& keys)
{
    const auto entry = steps.find (keys.getRawFlags());
    return entry != steps.end() ? entry->second : 0.0;
}
} // namespace

SimpleParameter::SimpleParameter (const juce::String& parameterName,
                                  double minimumValue,
                                  double maximumValue,
                                  double initialValue)
    : Parameter (parameterName),
      minimum (minimumValue),
      maximum (maximumValue),
      defaultValue (initialValue)
{
    setTextReader (this);
    setValue (defaultValue);
}

void SimpleParameter::updateCurrentValue (double newValue)
{
    Parameter::updateCurrentValue (integerOnly ? std::nearbyint (newValue) : newValue);
}

juce::String SimpleParameter::getIconName() const
{
    return iconName.isNotEmpty() ? iconName : getCurrentOptionIcon();
}

double SimpleParameter::getValueForText (const Parameter* parameter, const juce::String& text) const
{
    if (getNumOptions() == 0)
        return readTypedNumber (text).value_or (parameter->getValue());

    for (const auto* option : backwards (getOptions()))
        if (option->getName().equalsIgnoreCase (text))
            return option->getValue();

    return parameter->getValue();
}

double SimpleParameter::getStepFraction (const juce::ModifierKeys& keys, bool forWheel) const
{
    if (const auto steps = lookUp (forWheel ? wheelSteps : dragSteps, keys); steps != 0.0)
        return 1.0 / steps;

    const auto steps =
        (forWheel ? getUsualWheelSteps() : usualDragSteps) * (keys.isAnyModifierKeyDown() ? fineStepsPerStep : 1.0);
    return steps != 0.0 ? 1.0 / steps : 0.0;
}

double SimpleParameter::getUsualWheelSteps() const
{
    if (const auto steps = lookUp (wheelSteps, {}); steps != 0.0)
        return steps;

    return getRange() * (getRange() <= narrowRange ? narrowStepsPerUnit : 1.0);
}

void SimpleParameter::setWheelStepSize (const juce::ModifierKeys& keys, double steps)
{
    wheelSteps[keys.getRawFlags()] = steps;
}

void SimpleParameter::addToXml (juce::XmlElement& parent, int flags, const juce::String& nameSuffix) const
{
    Parameter::addToXml (parent, flags, nameSuffix);

    for (const auto& [keys, steps] : dragSteps)
    {
        auto* element = parent.createNewChildElement (stepSizeTag);
        element->setAttribute (flagsAttribute, keys);
        element->setAttribute (valueAttribute, steps);
    }
}

void SimpleParameter::readFromXml (const juce::XmlElement& xml,
                                   int flags,
                                   juce::UndoManager* undo,
                                   const juce::String& nameSuffix)
{
    Parameter::readFromXml (xml, flags, undo, nameSuffix);

    for (const auto* child : xml.getChildIterator())
        if (hasTag (*child, stepSizeTag))
            dragSteps[child->getIntAttribute (flagsAttribute)] = child->getDoubleAttribute (valueAttribute);
}

} // namespace vrnx
