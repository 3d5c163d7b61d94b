#pragma once

#include "presets/FileFacts.h"

#include <optional>
#include <unordered_map>

namespace vrnx
{

/** What has been read of the preset files of one type: whether each holds such a preset, and under which name.

    A file is read again only once its size or its time of change differ from when it was read, so that reading the
    folders over and over stays cheap however many presets they hold. Message thread only.
*/
class PresetHeadings
{
public:
    explicit PresetHeadings (const juce::String& presetTypeName) : typeName (presetTypeName) {}

    const juce::String& getTypeName() const { return typeName; }

    /** The name that the menu shows for the file, or nothing if it holds no preset of the type. */
    std::optional<juce::String> getName (const juce::File&, const FileFacts&);

private:
    struct Heading
    {
        juce::int64 size, modified;
        std::optional<juce::String> name;
    };

    struct PathHash
    {
        size_t operator() (const juce::String& path) const { return (size_t) path.hashCode64(); }
    };

    std::optional<juce::String> read (const juce::File&) const;

    const juce::String typeName;
    std::unordered_map<juce::String, Heading, PathHash> byPath;
};

} // namespace vrnx
