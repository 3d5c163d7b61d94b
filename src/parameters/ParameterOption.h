#pragma once

#include "core/SimpleNamableObject.h"

namespace vrnx
{

class Parameter;

/** A named value that a parameter offers in its menu. The parameter owns it. */
class ParameterOption : public SimpleNamableObject
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** True if the listener has dealt with the choice, so that the parameter keeps its value. */
        virtual bool optionChosen (Parameter*, ParameterOption*) = 0;
    };

    static constexpr juce::int64 noTag = 0;

    ParameterOption (const juce::String& optionName, double optionValue, const juce::String& iconName = {})
        : text (iconName),
          value (optionValue)
    {
        setName (optionName);
    }

    ParameterOption (const juce::String& optionName,
                     double optionValue,
                     Listener* optionListener,
                     juce::int64 optionTag)
        : value (optionValue),
          tag (optionTag),
          listener (optionListener)
    {
        setName (optionName);
    }

    /** The name of the option's icon. */
    juce::String getText() const { return text; }
    double getValue() const { return value; }

    /** Tells apart options that the value cannot. */
    juce::int64 getTag() const { return tag; }
    Listener* getListener() const { return listener; }

    /** Offers the choice of this option to its listener; true if that has dealt with it. */
    bool offerToListener (Parameter& parameter)
    {
        return listener != nullptr && listener->optionChosen (&parameter, this);
    }

private:
    juce::String text;
    double value;
    juce::int64 tag = noTag;
    Listener* listener = nullptr;
};

} // namespace vrnx
