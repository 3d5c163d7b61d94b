/*
 * Answers which name a preset file is listed under, from memory while the file's size and time
 * stay the same, and otherwise by reading its outer element.
 */
#include "presets/PresetHeadings.h"

#include "presets/Preset.h"
#include "presets/PresetFolder.h"

namespace vrnx
{

std::optional<juce::String> PresetHeadings::getName (const juce::File& file, const FileFacts& facts)
{
    const auto known = byPath.find (file.getFullPathName());

    if (known != byPath.end() && known->second.size == facts.size && known->second.modified == facts.modified)
        return known->second.name;

    auto name = read (file);
    // A file without a fitting preset is remembered too, so it is not parsed again at each
    // listing.
    byPath.insert_or_assign (file.getFullPathName(), Heading { facts.size, facts.modified, name });
    return name;
}

std::optional<juce::String> PresetHeadings::read (const juce::File& file) const
{
    const auto heading = PresetFolder::readHeading (file, typeName);

    if (heading == nullptr)
        return {};

    const auto name = heading->getStringAttribute (Preset::nameAttribute);
    return name.isNotEmpty() ? name : file.getFileNameWithoutExtension();
}

} // namespace vrnx
