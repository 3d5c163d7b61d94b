#include "presets/PresetFolder.h"

#include "core/XmlAble.h"
#include "core/XmlDocuments.h"
#include "presets/Preset.h"

namespace vrnx
{

namespace
{
using Entries = std::vector<PresetFolder::Entry>;

juce::Array<juce::File> listByName (const juce::File& folder)
{
    auto files = folder.findChildFiles (juce::File::findFilesAndDirectories, false);

    // Only some file systems give their entries in an order that a user could follow.
    std::sort (files.begin(), files.end(),
               [] (const auto& a, const auto& b) { return a.getFileName().compareIgnoreCase (b.getFileName()) < 0; });
    return files;
}

Entries readEntries (const juce::File& folder, const juce::String& typeName)
{
    Entries entries;

    for (const auto& file : listByName (folder))
    {
        if (file.isDirectory())
        {
            if (auto content = readEntries (file, typeName); ! content.empty())
                entries.push_back ({ file, file.getFileName(), std::move (content) });
        }
        else if (file.hasFileExtension (".xml"))
        {
            if (const auto heading = PresetFolder::readHeading (file, typeName))
            {
                const auto name = heading->getStringAttribute (Preset::nameAttribute);
                entries.push_back ({ file, name.isNotEmpty() ? name : file.getFileNameWithoutExtension(), {} });
            }
        }
    }

    return entries;
}

void addPaths (const Entries& entries, juce::StringArray& paths)
{
    for (const auto& entry : entries)
    {
        if (entry.isFolder())
            addPaths (entry.content, paths);
        else
            paths.add (entry.file.getFullPathName());
    }
}
} // namespace

PresetFolder::PresetFolder (const juce::File& folder, const juce::String& typeName)
    : entries (readEntries (folder, typeName))
{
}

juce::StringArray PresetFolder::getPaths() const
{
    juce::StringArray paths;
    addPaths (entries, paths);
    return paths;
}

bool PresetFolder::isOfType (const juce::XmlElement& element, const juce::String& typeName)
{
    return element.getStringAttribute (XmlAble::typeAttribute).equalsIgnoreCase (typeName)
           || hasTag (element, typeName);
}

std::unique_ptr<juce::XmlElement> PresetFolder::readHeading (const juce::File& file, const juce::String& typeName)
{
    auto heading = readXmlFile (file, true);
    return heading != nullptr && isOfType (*heading, typeName) ? std::move (heading) : nullptr;
}

} // namespace vrnx
