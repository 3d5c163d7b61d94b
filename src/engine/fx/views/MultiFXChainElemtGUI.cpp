/*
 * Lays out and operates the row of one element in its chain. The height flows upwards: the editor
 * and the connections list have their own heights, fitHeight adds them up, and resized places the
 * children within the result. A child that changes its size starts this again through
 * childBoundsChanged. Clicks go to the element, which is held weakly, or on to the base class.
 */
#include "engine/fx/views/MultiFXChainElemtGUI.h"

#include "engine/fx/MultiFXChain.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
constexpr int nameWidth = 2 * sizes::wideUnit;
constexpr int connectionsIndent = 8;
constexpr float tintAlpha = 0.5f;
} // namespace

MultiFXChainElemtGUI::MultiFXChainElemtGUI (MultiFXChainElement& elementToShow)
    : AudioItemComp (&elementToShow),
      element (&elementToShow),
      viewButton (elementToShow.getIconName()),
      connectionsList (&elementToShow),
      editor (elementToShow.createEditor (nullptr))
{
    muteButton.setIconName (elementToShow.getIconName());

    for (auto* button :
         std::initializer_list<juce::Button*> { &moveDownButton, &moveUpButton, &menuButton, &viewButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    // createEditor may have returned null, which JUCE ignores here.
    addAndMakeVisible (editor.get());
    addAndMakeVisible (connectionsList);
    fitHeight();
}

void MultiFXChainElemtGUI::paint (juce::Graphics& g)
{
    AudioItemComp::paint (g);
    // Painted over the base class's content, which shows through because the tint is half
    // transparent.
    g.fillAll (colours::accentBlue.withAlpha (tintAlpha));
}

void MultiFXChainElemtGUI::resized()
{
    // The strip is as high as the editor already is, so placing the editor leaves its height alone
    // and fitHeight arrives at the same sum again.
    const auto height = getEditorHeight();
    auto strip = getLocalBounds().withHeight (height);

    muteButton.setBounds (strip.removeFromLeft (height));
    nameLabel.setBounds (strip.removeFromLeft (nameWidth));
    deleteButton.setBounds (strip.removeFromRight (height));

    auto arrows = strip.removeFromRight (height);
    // An odd height gives the spare pixel to the lower button: 25 is split into 12 and 13.
    moveUpButton.setBounds (arrows.removeFromTop (height / 2));
    moveDownButton.setBounds (arrows);

    if (editor != nullptr)
        editor->setBounds (strip);

    connectionsList.setBounds (connectionsIndent, height, getWidth() - 2 * connectionsIndent,
                               connectionsList.getHeight());
}

void MultiFXChainElemtGUI::fitHeight()
{
    // Without an editor the row keeps the height it has.
    if (editor != nullptr)
        setSize (getWidth(), editor->getHeight() + connectionsList.getHeight());
}

void MultiFXChainElemtGUI::changeListenerCallback (juce::ChangeBroadcaster*)
{
    fitHeight();
    repaint();
}

void MultiFXChainElemtGUI::buttonClicked (juce::Button* button)
{
    if (element == nullptr)
        return;

    if (button == &viewButton)
        element->attachToProvider (this);
    else if (button == &menuButton)
        element->showItemMenu (this);
    else if (button == &moveDownButton)
        moveBy (1);
    else if (button == &moveUpButton)
        moveBy (-1);
    else
        AudioItemComp::buttonClicked (button);
}

void MultiFXChainElemtGUI::moveBy (int places)
{
    auto* chain = element->getHost();
    auto* history = element->getHistory();

    if (chain == nullptr)
        return;

    // Taken before the index is worked out, so that position and move belong to the same state of
    // the chain.
    const juce::ScopedLock editing (LockSource::findLockFor (this));

    // Opens a transaction of its own, so that one undo step takes back just this move. Without a
    // history the element still moves.
    if (history != nullptr)
        history->beginNewTransaction ("move fx");

    // In a chain of 4, moving up from 0 gives -1, which becomes 3, and moving down from 3 gives 4,
    // which becomes 0.
    const auto index = juce::negativeAwareModulo (chain->indexOf (element) + places, chain->getNumItems());
    element->moveToList (chain, index, true, history);
}

} // namespace vrnx
