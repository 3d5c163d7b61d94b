#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** What the file system says of a path, following links, asked in one go for each entry of a folder that is read.

    JUCE tells neither a pipe or a device from a file, which opening would block on, nor one folder from another that
    a link leads to; and it asks again for each thing it is asked about a file.
*/
struct FileFacts
{
    enum class Kind
    {
        missing,
        folder,
        file,
        other
    };

    /** Tells real folders apart, however they are reached: the device and the number there. */
    using Identity = std::pair<juce::uint64, juce::uint64>;

    /** One entry of a folder. */
    struct Entry;

    Kind kind = Kind::missing;
    bool isLink = false;
    juce::int64 size = 0;

    /** In the file system's own unit, so only for comparing. */
    juce::int64 modified = 0;

    /** Known for folders. */
    Identity identity {};

    static FileFacts of (const juce::File&);

    /** The entries of the folder in no particular order, without "." and "..". Empty if it cannot be read. */
    static std::vector<Entry> list (const juce::File& folder);

    bool isFolder() const { return kind == Kind::folder; }
    bool isFile() const { return kind == Kind::file; }
};

struct FileFacts::Entry
{
    juce::String name;
    FileFacts facts;
};

} // namespace vrnx
