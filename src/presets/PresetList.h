#pragma once

#include "presets/PresetListBase.h"

namespace vrnx
{

/** A preset list whose presets are of one class. It starts out with the factory's init preset as its current one. */
template <typename PresetClass>
class PresetList : public PresetListBase
{
public:
    PresetList (const juce::String& presetTypeName, const juce::String& listFolder, const juce::String& subFolder)
        : PresetListBase (presetTypeName, listFolder, subFolder)
    {
        loadInitPreset();
    }

    explicit PresetList (Product& product) : PresetListBase (product) { loadInitPreset(); }

    std::unique_ptr<Preset> createPreset (const juce::File& file) override
    {
        return std::make_unique<PresetClass> (file);
    }

    std::unique_ptr<Preset> createPreset (const juce::XmlElement& element) override
    {
        return std::make_unique<PresetClass> (element);
    }
};

} // namespace vrnx
