#pragma once

#include "presets/PresetHeadings.h"

#include <functional>
#include <set>

namespace vrnx
{

/** What a folder and its sub-folders held, when it was read, of the preset files of one type.

    Only regular files are read, and each real folder at most once, whatever links lead to it.
*/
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

    /** The real folders that a reading of several folders has met, so that it reads none of them twice.

        The folders to be read are known from the start: a link from one into another, or into a folder that holds
        one, then adds nothing, whichever is read first, and each keeps its presets in its own place.
    */
    class Visits
    {
    public:
        explicit Visits (std::initializer_list<juce::File> foldersToRead);

        /** Notes that the folder is read. False if it has been already, or holds one that is being read. */
        bool enter (const FileFacts& folder) { return visited.insert (folder.identity).second; }

        /** Notes that one of the folders to be read is read now. False if it has been already. */
        bool enterOwnPlace (const FileFacts& folder);

    private:
        /** A link up to one of them would lead back in. */
        void excludeHoldersOf (const juce::File& folder);

        std::set<FileFacts::Identity> visited, waiting;
    };

    /** The name under which to list a regular "*.xml" file, or nothing to leave it out. */
    using Namer = std::function<std::optional<juce::String> (const juce::File&, const FileFacts&)>;

    /** The presets of the headings' type. */
    PresetFolder (const juce::File& folder, PresetHeadings&, Visits&);

    /** The files that the namer names. */
    PresetFolder (const juce::File& folder, const Namer&, Visits&);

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
