#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace vrnx
{

class PresetListBase;

/** Applies the presets that a preset list loads. */
class PresetListListener
{
public:
    virtual ~PresetListListener() = default;

    /** The undo manager is null when the load is not to be recorded. */
    virtual void presetLoaded (PresetListBase* sender, const juce::XmlElement& preset, juce::UndoManager*) = 0;

    virtual bool wantsPresets() const { return true; }
};

} // namespace vrnx
