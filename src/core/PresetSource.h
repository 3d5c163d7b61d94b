#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

class Preset;
class PresetListBase;

/** Captures its current state as a preset, for a preset list to save, compare or keep. */
class PresetSource
{
public:
    virtual ~PresetSource() = default;

    virtual std::unique_ptr<Preset> createPreset (PresetListBase* requester) = 0;
    virtual juce::String getPresetTypeName() const { return {}; }
};

} // namespace vrnx
