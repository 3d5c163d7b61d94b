/*
 * Reads presets from XML, compares two of them by their settings, and gives a tree new identities.
 * Comparing walks both trees in step, after the labels have been taken off copies of the outer
 * elements. Renewing takes two passes: collectIds gathers the old identities, and replaceIds then
 * writes the new ones over them.
 */
#include "presets/Preset.h"

#include "core/XmlAble.h"
#include "core/XmlDocuments.h"

namespace vrnx
{

namespace
{
constexpr auto versionAttribute = "version";
constexpr auto referenceAttribute = "refid";
constexpr const char* idAttributes[] { XmlAble::idAttribute, referenceAttribute };
// Numbers are compared in steps of a billionth.
constexpr double stepsPerUnit = 1.0e9;

/** Identities that ports and audio files draw at random: with them, no fresh instance would equal its init preset. */
bool isIncidental (const juce::String& attribute)
{
    return attribute == "uid" || attribute.startsWith ("portid_");
}

juce::StringArray getAttributesToCompare (const juce::XmlElement& element)
{
    juce::StringArray names;

    for (int i = 0; i < element.getNumAttributes(); ++i)
        if (const auto& name = element.getAttributeName (i); ! isIncidental (name))
            names.add (name);

    return names;
}

bool areSameValue (const juce::String& a, const juce::String& b)
{
    // Only plain decimals count as numbers. A text with an exponent, such as "1e-5", has to match
    // to the letter.
    const auto isNumber = [] (const juce::String& text) { return text.containsOnly ("+-.0123456789"); };
    const auto toSteps = [] (const juce::String& text)
    { return std::nearbyint (text.getDoubleValue() * stepsPerUnit); };

    // "0.5" and "0.50" both make 500000000 steps and are the same, as are "0.1" and
    // "0.1000000004", which round to 100000000. "0.1" and "0.100000002" are 2 steps apart and
    // differ.
    return a == b || (isNumber (a) && isNumber (b) && toSteps (a) == toSteps (b));
}

bool haveSameAttributes (const juce::XmlElement& a, const juce::XmlElement& b)
{
    const auto names = getAttributesToCompare (a);
    const auto agrees = [&] (const juce::String& name)
    {
        // The values of identities are passed over, but the attributes still count towards the
        // number compared below.
        return name == XmlAble::idAttribute || name == referenceAttribute
               || (b.hasAttribute (name) && areSameValue (a.getStringAttribute (name), b.getStringAttribute (name)));
    };

    // Only the names in a are looked up, so an attribute that b has beyond them shows in the count
    // alone.
    return names.size() == getAttributesToCompare (b).size() && std::all_of (names.begin(), names.end(), agrees);
}

bool haveSameContent (const juce::XmlElement& a, const juce::XmlElement& b)
{
    if (! haveSameAttributes (a, b) || a.getNumChildElements() != b.getNumChildElements())
        return false;

    const auto* counterpart = b.getFirstChildElement();

    // The children are compared in order. The counterpart cannot run out before the loop ends,
    // because the numbers of children were found equal above.
    for (const auto* child : a.getChildIterator())
        if (! haveSameContent (*child, *std::exchange (counterpart, counterpart->getNextElement())))
            return false;

    return true;
}

juce::XmlElement withoutLabels (juce::XmlElement preset)
{
    // Only the outer element loses its labels: a name or version further down still counts as a
    // setting.
    preset.removeAttribute (Preset::nameAttribute);
    preset.removeAttribute (versionAttribute);
    return preset;
}

// The map has to hold each identity in the tree, as at() throws for one that it lacks. renewIds
// ensures this by filling it from the same tree.
void replaceIds (juce::XmlElement& element, const std::map<juce::String, juce::String>& newIds)
{
    for (const auto* attribute : idAttributes)
        if (element.hasAttribute (attribute))
            element.setAttribute (attribute, newIds.at (element.getStringAttribute (attribute)));

    for (auto* child : element.getChildIterator())
        replaceIds (*child, newIds);
}
} // namespace

Preset::Preset (const juce::String& presetTypeName, double version) : XmlElement ("preset"), typeName (presetTypeName)
{
    setAttribute (XmlAble::typeAttribute, typeName);
    setAttribute (versionAttribute, version);
}

Preset::Preset (const juce::File& source) : XmlElement ("tmp"), file (source)
{
    // The file is kept even if reading fails, while the type name then stays empty.
    if (readFile (source))
        typeName = getStringAttribute (XmlAble::typeAttribute);
}

Preset::Preset (const TaggedItemBase& item) : XmlElement (toXmlName (item.getTag()))
{
    if (readFile (item.getFile()))
        file = item.getFile();
}

Preset::Preset (const juce::XmlElement& element) : XmlElement (element) {}

Preset::Preset (const Preset& other) : Preset (static_cast<const juce::XmlElement&> (other)) {}

bool Preset::readFile (const juce::File& source)
{
    const auto root = readXmlFile (source);

    // Replaces the tag, attributes and children that the constructor began with.
    if (root != nullptr)
        XmlElement::operator= (std::move (*root));

    return root != nullptr;
}

bool Preset::isEquivalentTo (const Preset& other) const
{
    return haveSameContent (withoutLabels (other), withoutLabels (*this));
}

juce::StringArray Preset::collectIds (const juce::XmlElement& element)
{
    juce::StringArray ids;

    for (const auto* attribute : idAttributes)
        if (element.hasAttribute (attribute))
            ids.addIfNotAlreadyThere (element.getStringAttribute (attribute));

    for (int i = element.getNumChildElements(); --i >= 0;)
        ids.mergeArray (collectIds (*element.getChildElement (i)));

    return ids;
}

void Preset::renewIds (juce::XmlElement& element)
{
    // Maps each old identity to one new one. An element with the id "a" and a reference to "a"
    // therefore get the same new text and still belong together.
    std::map<juce::String, juce::String> newIds;

    for (const auto& id : collectIds (element))
        newIds[id] = juce::Uuid().toString();

    replaceIds (element, newIds);
}

} // namespace vrnx
