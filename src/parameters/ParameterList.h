#pragma once

#include "parameters/ParameterSource.h"

namespace vrnx
{

/** A named, ordered list of parameters, each under an entry name, that is stored as one element.

    It owns what it holds. An owner that lists members of its own calls clearQuickWithoutDeleting before it goes.
*/
class ParameterList : public ParameterSource,
                      public SimpleNamableObject
{
public:
    /** An empty entry name stands for the parameter's display name. */
    void addParameter (Parameter* parameter, const juce::String& entryName = {})
    {
        insertParameter (size(), parameter, entryName);
    }
    void insertParameter (int index, Parameter*, const juce::String& entryName = {});

    /** Removes the parameter that was last entered under that name. Unless it is deleted, the caller then owns it. */
    void removeParameter (const juce::String& entryName, bool deleteIt);

    void clearQuickWithoutDeleting();

    int size() const { return parameters.size(); }
    int getNumParameters() const override { return size(); }
    Parameter* getParameter (int index) const override { return parameters[index]; }
    juce::Array<Parameter*> getParameters() const { return getAllParameters(); }

    /** -1 for a parameter that is not in the list. */
    int indexOf (const Parameter* parameter) const { return parameters.indexOf (parameter); }

    /** The entry name; empty if there is no such entry. */
    juce::String getParameterName (int index) const { return names[index]; }
    juce::String getNameFor (const Parameter* parameter) const { return names[indexOf (parameter)]; }

    /** Adds a "parameters" element, which holds them from the last to the first. */
    void writeToXml (juce::XmlElement& parent, int flags) const;

    /** Reads from the child that has the list's name, or no name; failing that, from the element itself. */
    void readFromXml (const juce::XmlElement&, int flags, juce::UndoManager*);

private:
    const juce::XmlElement& findListElement (const juce::XmlElement&) const;

    juce::OwnedArray<Parameter> parameters;
    juce::StringArray names;
    std::map<juce::String, Parameter*> nameIndex;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ParameterList)
};

} // namespace vrnx
