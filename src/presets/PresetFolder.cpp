#include "presets/PresetFolder.h"

#include "core/XmlAble.h"
#include "core/XmlDocuments.h"

namespace vrnx
{

namespace
{
using Entries = std::vector<PresetFolder::Entry>;

std::vector<FileFacts::Entry> listByName (const juce::File& folder)
{
    auto entries = FileFacts::list (folder);

    // Only some file systems give their entries in an order that a user could follow.
    std::sort (entries.begin(), entries.end(),
               [] (const auto& a, const auto& b) { return a.name.compareIgnoreCase (b.name) < 0; });
    return entries;
}

/** The folder's path is whole already, and the name one that the folder holds: juce::File::getChildFile would take
    them apart again, which costs more than all the rest of reading a large folder. */
juce::File inside (const juce::String& folderPath, const juce::String& name)
{
    return juce::File::createFileWithoutCheckingPath (folderPath + name);
}

/** Reads a folder and, depth first, its sub-folders. */
class FolderReader
{
public:
    FolderReader (const PresetFolder::Namer& namerToUse, PresetFolder::Visits& visitsToUse)
        : namer (namerToUse),
          visits (visitsToUse)
    {
    }

    Entries read (const juce::File& folder)
    {
        const auto children = listByName (folder);
        const auto path = juce::File::addTrailingSeparator (folder.getFullPathName());
        std::vector<std::optional<PresetFolder::Entry>> found (children.size());

        // Links go last: one to a folder beside it, which is read in its own place, then adds nothing.
        for (const auto linkedOnes : { false, true })
            for (size_t i = 0; i < children.size(); ++i)
                if (children[i].facts.isLink == linkedOnes)
                    found[i] = readChild (inside (path, children[i].name), children[i].facts);

        Entries entries;

        for (auto& entry : found)
            if (entry.has_value())
                entries.push_back (std::move (*entry));

        return entries;
    }

private:
    std::optional<PresetFolder::Entry> readChild (const juce::File& child, const FileFacts& facts)
    {
        if (facts.isFolder() && visits.enter (facts))
            if (auto content = read (child); ! content.empty())
                return PresetFolder::Entry { child, child.getFileName(), std::move (content) };

        // Anything else, such as a pipe, could keep a reader waiting for ever.
        if (facts.isFile() && child.hasFileExtension (".xml"))
            if (auto name = namer (child, facts))
                return PresetFolder::Entry { child, *name, {} };

        return {};
    }

    const PresetFolder::Namer& namer;
    PresetFolder::Visits& visits;
};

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

PresetFolder::Visits::Visits (std::initializer_list<juce::File> foldersToRead)
{
    for (const auto& folder : foldersToRead)
    {
        excludeHoldersOf (folder);

        if (const auto facts = FileFacts::of (folder); facts.isFolder())
            waiting.insert (facts.identity);
    }

    visited.insert (waiting.begin(), waiting.end());
}

bool PresetFolder::Visits::enterOwnPlace (const FileFacts& folder)
{
    return waiting.erase (folder.identity) > 0 || enter (folder);
}

void PresetFolder::Visits::excludeHoldersOf (const juce::File& folder)
{
    for (auto holder = folder; holder.getParentDirectory() != holder;)
    {
        holder = holder.getParentDirectory();

        if (const auto facts = FileFacts::of (holder); facts.isFolder())
            visited.insert (facts.identity);
    }
}

PresetFolder::PresetFolder (const juce::File& folder, PresetHeadings& headings, Visits& visits)
    : PresetFolder (
        folder, [&] (const juce::File& file, const FileFacts& facts) { return headings.getName (file, facts); }, visits)
{
}

PresetFolder::PresetFolder (const juce::File& folder, const Namer& namer, Visits& visits)
{
    if (const auto facts = FileFacts::of (folder); facts.isFolder() && visits.enterOwnPlace (facts))
        entries = FolderReader (namer, visits).read (folder);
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
