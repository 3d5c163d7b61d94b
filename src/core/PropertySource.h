#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** Supplies a section of a settings panel. Message thread only. */
class PropertySource
{
public:
    using Rows = std::vector<std::unique_ptr<juce::PropertyComponent>>;

    virtual ~PropertySource() = default;

    virtual juce::String getSectionName() const { return "properties"; }

    /** The context is whatever the caller of addToPanel passed. */
    virtual Rows getPropertyComponents (void* /*context*/) { return {}; }

    virtual void addToPanel (juce::PropertyPanel&, void* context);

    /** Styles the rows and adds them as an open section. No rows, no section. */
    static void addComponentsToPanel (juce::PropertyPanel&, Rows, const juce::String& sectionName);
};

} // namespace vrnx
