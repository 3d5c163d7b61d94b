#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace vrnx::flac
{

/** What a FLAC file's frames say, beside what its stream information claims. A reader trusts the claims. */
struct Frames
{
    int claimedChannels = 0;

    /** The fewest channels of the first and the last frame; unknown if the file has no frame that could be found. */
    std::optional<int> fewestChannels;

    /** The sample after the last frame's last one. Unknown if the frames could not be searched far enough. */
    std::optional<juce::int64> end;
};

/** Nothing for a stream that is not FLAC. The stream is left where it was. */
std::optional<Frames> scan (juce::InputStream&);

} // namespace vrnx::flac
