#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace vrnx::flac
{

/** Where a FLAC file's frames end, beside the length that its stream information claims, which a reader trusts. */
struct Frames
{
    /** The sample after the last frame's last one. Unknown if the frames could not be searched far enough. */
    std::optional<juce::int64> end;
};

/** Nothing for a stream that is not FLAC. The stream is left where it was. */
std::optional<Frames> scan (juce::InputStream&);

} // namespace vrnx::flac
