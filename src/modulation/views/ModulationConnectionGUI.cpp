/*
 * Binds a row of controls to one connection through a weak reference, since the connection can go
 * while the row stands. State flows in through followConnection, called once at construction and
 * then on each change message. It flows out through buttonClicked, where the names and the source
 * icon lead to togglePanelOf and the other buttons to editConnection. The sliders work on the
 * connection's parameters directly, and the mute button is given the connection itself. Hovering
 * sets the highlight, which paintOverChildren reads back.
 */
#include "modulation/views/ModulationConnectionGUI.h"

#include "core/VRNXHistory.h"
#include "modulation/views/ModulationHighlight.h"

namespace vrnx
{

namespace
{
constexpr int numSquareButtons = 6;
constexpr int numWideFields = 3;

juce::String getIconOf (const ModulationNode* node)
{
    return node != nullptr ? node->getIconName() : juce::String();
}
} // namespace

ModulationConnectionGUI::ModulationConnectionGUI (ModulationConnection& shown)
    : lagSlider (&shown.getSpeedParameter(), "lag", false),
      depthSlider (&shown.getDepthParameter(), "depth", false),
      sourceIcon (getIconOf (shown.getSource())),
      targetIcon (getIconOf (shown.getTarget())),
      muteButton (&shown),
      connection (&shown)
{
    for (auto* child : std::initializer_list<juce::Component*> { &targetIcon, &muteButton, &depthSlider, &lagSlider })
        addAndMakeVisible (child);

    for (auto* button : std::initializer_list<juce::Button*> { &sourceIcon, &sourceName, &targetName, &polyButton,
                                                               &voiceConstantButton, &deleteButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    // The children are included because the mouse over a button or slider enters that child; its
    // event turns the highlight back on after the row's own mouseExit.
    addMouseListener (this, true);
    connection->addChangeListener (this);
    // Fixes the height before a parent gives the width; ContextModulationConnectionsListGUI takes
    // each row's height as it finds it.
    setSize (getWidth(), sizes::unit);
    followConnection();
}

ModulationConnectionGUI::~ModulationConnectionGUI()
{
    if (connection == nullptr)
        return;

    // A row that goes from under the mouse gets no mouseExit.
    if (hovering)
        setHovering (false);

    connection->hideEndpointViews();
    connection->removeChangeListener (this);
}

void ModulationConnectionGUI::followConnection()
{
    const auto* source = connection != nullptr ? connection->getSource() : nullptr;
    const auto* target = connection != nullptr ? connection->getTarget() : nullptr;

    // With either end gone, the buttons and names keep what they showed last.
    if (source != nullptr && target != nullptr)
    {
        const auto hasVoices = target->isPolyphonic() && source->isTarget();

        polyButton.setEnabled (hasVoices && source->isPolyphonic() && target->isTarget());
        // A notification would arrive in buttonClicked as a click and flip the setting that is
        // being shown.
        polyButton.setToggleState (connection->isPoly(), juce::dontSendNotification);

        voiceConstantButton.setEnabled (hasVoices && target->allowsVoiceSwitch && target->takesPerVoiceValues);
        voiceConstantButton.setToggleState (connection->isVoiceConstant(), juce::dontSendNotification);

        sourceName.setButtonText (source->getName());
        targetName.setButtonText (target->getName());
    }

    repaint();
}

void ModulationConnectionGUI::setHovering (bool isHovering)
{
    hovering = isHovering;

    if (connection != nullptr)
        connection->setHighlighted (hovering);
}

void ModulationConnectionGUI::buttonClicked (juce::Button* button)
{
    if (connection == nullptr)
        return;

    if (button == &sourceIcon || button == &sourceName)
        togglePanelOf (connection->getSource());
    else if (button == &targetName)
        togglePanelOf (connection->getTarget());
    else
        editConnection (*button);
}

void ModulationConnectionGUI::togglePanelOf (ModulationNode* node)
{
    if (node != nullptr)
        node->attachToProvider (this);
}

void ModulationConnectionGUI::editConnection (const juce::Button& clicked)
{
    // Connections are edited under the audio lock, since audio code reads them while it runs.
    const juce::ScopedLock editing (LockSource::findLockFor (this));

    if (&clicked == &polyButton)
    {
        connection->setPoly (! connection->isPoly());
    }
    else if (&clicked == &voiceConstantButton)
    {
        connection->setVoiceConstant (! connection->isVoiceConstant());
    }
    else if (auto* history = connection->getHistory();
             history != nullptr && &clicked == &deleteButton && connection->isRemovable())
    {
        // Starting a transaction makes the removal an undo step of its own. Without a history,
        // nothing is removed.
        history->beginNewTransaction ("remove modulation");
        connection->removeToTrash (true, history);
    }
}

void ModulationConnectionGUI::paint (juce::Graphics& g)
{
    VindleLook::fillRoundedArea (g, getLocalBounds());
}

void ModulationConnectionGUI::paintOverChildren (juce::Graphics& g)
{
    // Drawn after the children, so that the tint covers the buttons and sliders too.
    if (connection != nullptr && connection->isHighlighted())
        paintModulationHighlight (g, getLocalBounds());
}

void ModulationConnectionGUI::resized()
{
    // Six squares come off first, and three wide fields share the rest: a row 12 units wide gives
    // each of them 2 units. Below six units they get zero width, not a negative one. The one or
    // two pixels that the division can lose stay free before the delete button.
    const auto wide = std::max (0, (getWidth() - numSquareButtons * sizes::unit) / numWideFields);
    auto row = juce::Rectangle<int> (getWidth(), sizes::unit);

    // The target's name gets no place: the row stands in the target's own view, and its icon says enough.
    deleteButton.setBounds (row.removeFromRight (sizes::unit));
    targetIcon.setBounds (row.removeFromLeft (sizes::unit));
    sourceIcon.setBounds (row.removeFromLeft (sizes::unit));
    sourceName.setBounds (row.removeFromLeft (wide));
    muteButton.setBounds (row.removeFromLeft (sizes::unit));
    polyButton.setBounds (row.removeFromLeft (sizes::unit));
    depthSlider.setBounds (row.removeFromLeft (wide));
    lagSlider.setBounds (row.removeFromLeft (wide));
    voiceConstantButton.setBounds (row.removeFromLeft (sizes::unit));
}

} // namespace vrnx
