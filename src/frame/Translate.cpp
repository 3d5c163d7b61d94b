#include "frame/Translate.h"

#include "frame/Product.h"

namespace vrnx
{

namespace
{
juce::String findEntry (const juce::var& table, const juce::String& section, const juce::String& key)
{
    if (key.isEmpty())
        return {};

    const juce::Identifier sectionName (section.isEmpty() ? juce::String (Translate::defaultSection) : section);
    return table[sectionName][juce::Identifier (key)].toString();
}

juce::String toPlaceholder (const juce::String& name)
{
    return "$" + name + "$";
}

juce::String fillPlaceholders (juce::String text, const Translate::Replacements& replacements)
{
    for (Translate::Replacements::Iterator entry (replacements); entry.next();)
        text = text.replace (toPlaceholder (entry.getKey()), entry.getValue());

    return text;
}
} // namespace

void Translate::setTable (juce::var newTable)
{
    const juce::ScopedLock guard (lock);
    table.swapWith (newTable);
}

juce::var Translate::getTable() const
{
    const juce::ScopedLock guard (lock);
    return table;
}

juce::String
Translate::translate (const juce::String& section, const juce::String& key, const Replacements& replacements)
{
    const auto texts = getInstance()->getTable();

    if (texts.isUndefined())
        return toPlaceholder (key);

    const auto text = findEntry (texts, section, key);
    return text.isEmpty() ? "!! " + section + "." + key + " !!" : fillPlaceholders (text, replacements);
}

juce::String Translate::translateById (const juce::String& section, int id, const Replacements& replacements)
{
    return fillPlaceholders (findEntry (getInstance()->getTable(), section, juce::String (id)), replacements);
}

juce::String Translate::translateByIdForProduct (int id, const Replacements& replacements, const Product* product)
{
    return translateById (product != nullptr ? product->getTypeName() : juce::String(), id, replacements);
}

} // namespace vrnx
