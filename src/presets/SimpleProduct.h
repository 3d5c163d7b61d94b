#pragma once

#include "frame/Product.h"
#include "presets/PresetList.h"

namespace vrnx
{

/** A product with a preset list. The host's state reaches it as a preset too, through presetLoaded. */
template <typename PresetClass>
class SimpleProduct : public Product
{
public:
    SimpleProduct (VRNXFrame& owner, const juce::String& typeName) : Product (owner, typeName) {}

    PresetListBase* getPresetList() override { return &presetList; }

private:
    PresetList<PresetClass> presetList { *this };
};

} // namespace vrnx
