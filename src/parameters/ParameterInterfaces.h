#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

class Parameter;

/** Turns a parameter into the texts that its editors show. */
class ParameterTextConverter
{
public:
    virtual ~ParameterTextConverter() = default;

    /** By default, the value with two decimals. */
    virtual juce::String valueToText (const Parameter*) const;

    /** By default, the display name. */
    virtual juce::String nameToText (const Parameter*) const;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ParameterTextConverter)
};

/** Turns typed text into a value of a parameter. */
class ParameterTextReader
{
public:
    virtual ~ParameterTextReader() = default;

    virtual double getValueForText (const Parameter*, const juce::String& text) const = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ParameterTextReader)
};

/** Recomputes what depends on its parameters, at once and on the thread that changed one. */
class ParamaterRecalculator
{
public:
    virtual ~ParamaterRecalculator() = default;

    /** The parameter is null when something else has changed. */
    virtual void recalculate (Parameter* changed) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ParamaterRecalculator)
};

/** Hears when the user takes hold of a parameter's slider, and lets go of it. */
class ParameterInteractionListener
{
public:
    virtual ~ParameterInteractionListener() = default;

    virtual void interactionStarted (Parameter*, const juce::MouseEvent&) {}
    virtual void interactionEnded (Parameter*, const juce::MouseEvent&) {}
};

} // namespace vrnx
