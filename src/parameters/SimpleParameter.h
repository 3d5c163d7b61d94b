#pragma once

#include "parameters/Parameter.h"

namespace vrnx
{

/** The concrete parameter: it holds its range and its default, reads typed text and decides its step sizes. */
class SimpleParameter : public Parameter,
                        public virtual ParameterTextReader
{
public:
    SimpleParameter (const juce::String& parameterName, double minimumValue, double maximumValue, double initialValue);

    double getMinimum() const override { return minimum; }
    double getMaximum() const override { return maximum; }
    double getDefaultValue() const override { return defaultValue; }

    /** These leave the current value as it is. */
    void setMinimum (double newMinimum) { minimum = newMinimum; }
    void setMaximum (double newMaximum) { maximum = newMaximum; }
    void setDefaultValue (double newDefault) { defaultValue = newDefault; }
    void setIntegerOnly (bool shouldRound) { integerOnly = shouldRound; }

    /** The parameter's own icon, else the current option's. */
    juce::String getIconName() const override;

    /** With options, only their names are understood, and any other text gives the current value. */
    double getValueForText (const Parameter*, const juce::String& text) const override;

    double getStepFraction (const juce::ModifierKeys&, bool forWheel) const override;

    /** Sets how many notches cover the range while exactly these keys are held. */
    virtual void setWheelStepSize (const juce::ModifierKeys&, double steps);

    void addToXml (juce::XmlElement& parent, int flags, const juce::String& nameSuffix) const override;
    void readFromXml (const juce::XmlElement&, int flags, juce::UndoManager*, const juce::String& nameSuffix) override;

protected:
    void updateCurrentValue (double newValue) override;

private:
    /** The number of steps over the whole range, by the flags of juce::ModifierKeys. */
    using StepTable = std::map<int, double>;

    double getUsualWheelSteps() const;

    double minimum, maximum, defaultValue;
    bool integerOnly = false;
    StepTable dragSteps, wheelSteps;
};

} // namespace vrnx
