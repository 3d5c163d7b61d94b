/*
 * Shows a row for each connection of the source and keeps the rows in step with it. A change
 * message leads to followSource, which compares the connections with those shown and calls
 * rebuildRows only if they differ. rebuildRows makes the views and settles the height, and resized
 * stacks them.
 */
#include "modulation/views/ContextModulationConnectionsListGUI.h"

#include "modulation/ModulationConnection.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
constexpr int minimumRowHeight = sizes::unit / 2;
}

ContextModulationConnectionsListGUI::ContextModulationConnectionsListGUI (ModulationConnectionSource* toShow)
    : source (toShow)
{
    if (source != nullptr)
        source->addChangeListener (this);

    followSource();
}

ContextModulationConnectionsListGUI::~ContextModulationConnectionsListGUI()
{
    if (source != nullptr)
        source->removeChangeListener (this);
}

void ContextModulationConnectionsListGUI::followSource()
{
    if (source == nullptr)
        return;

    juce::Array<ModulationConnection*> connections;
    source->getModulationConnections (connections);

    if (std::equal (shown.begin(), shown.end(), connections.begin(), connections.end()))
        return;

    shown.assign (connections.begin(), connections.end());
    rebuildRows();
}

void ContextModulationConnectionsListGUI::rebuildRows()
{
    rows.clear();
    auto totalHeight = 0;

    for (const auto& connection : shown)
    {
        auto* row = rows.add (connection->createView());
        addAndMakeVisible (row);
        totalHeight += std::max (minimumRowHeight, row->getHeight());
    }

    // setSize calls resized only if the size changes, so new rows with the same total height as
    // the old ones are laid out here.
    if (getHeight() == totalHeight)
        resized();
    else
        setSize (getWidth(), totalHeight);
}

void ContextModulationConnectionsListGUI::resized()
{
    auto top = 0;

    for (auto* row : rows)
    {
        row->setBounds (0, top, getWidth(), row->getHeight());
        top = row->getBottom();
    }
}

} // namespace vrnx
