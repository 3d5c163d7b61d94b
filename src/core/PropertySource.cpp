/*
 * Turns a source's rows into one styled section of a settings panel, taking the rows and the title
 * from its virtual getters.
 */
#include "core/PropertySource.h"

namespace vrnx
{

namespace
{
constexpr int rowHeight = 20;

void styleRow (juce::PropertyComponent& row)
{
    row.setPreferredHeight (rowHeight);
    row.setOpaque (false);
    row.setColour (juce::PropertyComponent::labelTextColourId, juce::Colours::white);

    for (auto* child : row.getChildren())
        child->setOpaque (false);
}
} // namespace

void PropertySource::addToPanel (juce::PropertyPanel& panel, void* context)
{
    addComponentsToPanel (panel, getPropertyComponents (context), getSectionName());
}

void PropertySource::addComponentsToPanel (juce::PropertyPanel& panel, Rows rows, const juce::String& sectionName)
{
    if (rows.empty())
        return;

    juce::Array<juce::PropertyComponent*> section;

    for (auto& row : rows)
    {
        styleRow (*row);
        // The panel deletes the components of its sections, so ownership passes to it here, and
        // rows keeps only null pointers.
        section.add (row.release());
    }

    panel.addSection (sectionName, section, true);
}

} // namespace vrnx
