/*
 * Keeps an owned array of parameters, a parallel array of entry names and a map from entry name to
 * parameter in step. Storing goes through each parameter's own list form, inside one element that
 * bears the list's name.
 */
#include "parameters/ParameterList.h"

#include "core/Backwards.h"
#include "core/XmlDocuments.h"

namespace vrnx
{

namespace
{
// Parameter::findXmlFor accepts children with any tag only under this same tag, so the two
// constants must agree.
constexpr auto listTag = "parameters";
constexpr auto listNameAttribute = "name";
} // namespace

void ParameterList::insertParameter (int index, Parameter* parameter, const juce::String& entryName)
{
    const auto entry = entryName.isNotEmpty() ? entryName : parameter->getDisplayName();

    parameters.insert (index, parameter);
    names.insert (index, entry);
    // A second entry under the same name takes over the map, while both stay in the arrays.
    nameIndex[entry] = parameter;
    sendChangeMessage();
}

void ParameterList::removeParameter (const juce::String& entryName, bool deleteIt)
{
    // An unknown name gives an empty node, and nothing is removed.
    if (const auto entry = nameIndex.extract (entryName))
    {
        const auto index = indexOf (entry.mapped());
        names.remove (index);
        parameters.remove (index, deleteIt);
    }
}

void ParameterList::clearQuickWithoutDeleting()
{
    parameters.clearQuick (false);
    names.clearQuick();
    nameIndex.clear();
}

void ParameterList::writeToXml (juce::XmlElement& parent, int flags) const
{
    auto* element = parent.createNewChildElement (listTag);
    element->setAttribute (listNameAttribute, getName());

    for (const auto* parameter : backwards (parameters))
        parameter->addToXml (*element, flags, {});
}

void ParameterList::readFromXml (const juce::XmlElement& xml, int flags, juce::UndoManager* undo)
{
    const auto& element = findListElement (xml);

    for (auto* parameter : backwards (parameters))
        parameter->readFromXml (element, flags, undo, {});
}

const juce::XmlElement& ParameterList::findListElement (const juce::XmlElement& xml) const
{
    // A child without a name counts as having this list's name, and the first match wins.
    for (const auto* child : xml.getChildIterator())
        if (hasTag (*child, listTag) && child->getStringAttribute (listNameAttribute, getName()) == getName())
            return *child;

    return xml;
}

} // namespace vrnx
