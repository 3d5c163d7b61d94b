#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** What a folder and its sub-folders held, when it was read, of the preset files of one type. */
class PresetFolder
{
public:
    /** A preset file, or else a sub-folder that has some. */
    struct Entry
    {
        juce::File file;
        juce::String name;
        std::vector<Entry> content;

        bool isFolder() const { return ! content.empty(); }
    };

    PresetFolder (const juce::File& folder, const juce::String& typeName);

    /** In the order of their file names. */
    const std::vector<Entry>& getEntries() const { return entries; }

    /** The full paths of all the files, in the order in which a menu of the entries shows them. */
    juce::StringArray getPaths() const;

    /** Whether the element's type, or its tag, is the type name in any letter case. */
    static bool isOfType (const juce::XmlElement&, const juce::String& typeName);

    /** The file's outer element, without its children, if it is of the type. */
    static std::unique_ptr<juce::XmlElement> readHeading (const juce::File&, const juce::String& typeName);

private:
    std::vector<Entry> entries;
};

} // namespace vrnx
