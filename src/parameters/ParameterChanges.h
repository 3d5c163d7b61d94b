#pragma once

#include "parameters/Parameter.h"

namespace vrnx
{

/** The undo step of a change that the user has made already, between two normalised values. */
class ParameterChangeHistoryItem : public juce::UndoableAction
{
public:
    ParameterChangeHistoryItem (Parameter& changed, double before, double after)
        : parameter (&changed),
          oldNormalised (before),
          newNormalised (after)
    {
    }

    ParameterChangeHistoryItem (Parameter& changed, double after)
        : ParameterChangeHistoryItem (changed, changed.getValueBeforeChange(), after)
    {
    }

    bool perform() override { return apply (newNormalised); }
    bool undo() override { return apply (oldNormalised); }

private:
    bool apply (double normalised)
    {
        if (parameter != nullptr)
            parameter->setNormalisedValue (normalised);

        return parameter != nullptr;
    }

    juce::WeakReference<Parameter> parameter;
    double oldNormalised, newNormalised;
};

/** The undo step that gives a parameter a plain value, as reading a document does. */
class UndoableParameterChange : public juce::UndoableAction
{
public:
    UndoableParameterChange (Parameter& toChange, double value)
        : parameter (&toChange),
          oldValue (toChange.getValue()),
          newValue (value)
    {
    }

    bool perform() override { return apply (newValue); }
    bool undo() override { return apply (oldValue); }

private:
    bool apply (double value)
    {
        if (parameter != nullptr)
            parameter->setValue (value);

        return parameter != nullptr;
    }

    juce::WeakReference<Parameter> parameter;
    double oldValue, newValue;
};

} // namespace vrnx
