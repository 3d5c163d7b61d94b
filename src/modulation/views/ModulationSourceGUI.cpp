#include "modulation/views/ModulationSourceGUI.h"

#include "modulation/views/ModulationHighlight.h"
#include "ui/Dialogs.h"

namespace vrnx
{

namespace
{
constexpr int removeId = 1;
}

ModulationSourceGUI::ModulationSourceGUI (ModulationSource& shown)
    : AudioItemComp (&shown),
      icon (shown.getIconName()),
      source (&shown)
{
    setRepaintsOnMouseActivity (true);
    nameLabel.setRepaintsOnMouseActivity (true);
    nameLabel.setMouseCursor (juce::MouseCursor::DraggingHandCursor);

    // Listening to the whole tile would bring each of its own clicks twice.
    icon.addMouseListener (this, false);
    icon.addListener (this);
    addAndMakeVisible (icon);

    source->showInOverlay();
}

ModulationSourceGUI::~ModulationSourceGUI()
{
    // A tile that goes from under the mouse gets no mouseExit.
    if (hovering)
        setHovering (false);

    if (source != nullptr)
        source->hideFromOverlay();
}

void ModulationSourceGUI::paint (juce::Graphics& g)
{
    VindleLook::fillRoundedArea (g, getLocalBounds());
}

void ModulationSourceGUI::paintOverChildren (juce::Graphics& g)
{
    if (source != nullptr && source->isAnyConnectionHighlighted())
        paintModulationHighlight (g, getLocalBounds());
}

void ModulationSourceGUI::resized()
{
    auto area = getLocalBounds();
    icon.setBounds (area.removeFromLeft (getHeight()));
    nameLabel.setBounds (area);
}

void ModulationSourceGUI::setHovering (bool isHovering)
{
    hovering = isHovering;

    if (source != nullptr)
        source->setConnectionsHighlighted (hovering);
}

void ModulationSourceGUI::mouseUp (const juce::MouseEvent& event)
{
    if (source == nullptr || ! event.mods.isRightButtonDown() || event.getDistanceFromDragStart() > 0)
        return;

    juce::PopupMenu menu;
    menu.addItem (removeId, "remove", source->isRemovable());

    const SafePointer<ModulationSourceGUI> self (this);

    if (Dialogs::showMenu (menu) == removeId && self != nullptr)
        removeSource();
}

void ModulationSourceGUI::removeSource()
{
    auto* history = getLiveList() != nullptr ? source->getHistory() : nullptr;

    if (history == nullptr)
        return;

    // Once they are in the trash the connections are out of reach, and undo would bring them back highlighted.
    setHovering (false);

    const juce::ScopedLock editing (LockSource::findLockFor (this));
    history->beginNewTransaction ("remove modulation source");

    // A source takes its connections along.
    source->removeToTrash (true, history);
}

void ModulationSourceGUI::buttonClicked (juce::Button* button)
{
    if (button != &icon)
        AudioItemComp::buttonClicked (button);
    else if (source != nullptr)
        source->attachToProvider (this);
}

} // namespace vrnx
