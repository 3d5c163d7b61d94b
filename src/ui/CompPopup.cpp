/*
 * Shows a component in one floating window below an anchor and fades it in and out. The methods
 * steer by targetAlpha: show raises it, hide sets it to zero, and animateTo hands it to the
 * desktop's animator along with the wanted bounds. The animator's change message then lets
 * changeListenerCallback take a fully faded window off the screen. Listening to the content and
 * the anchor keeps size and position up to date, and close drops both without a fade.
 */
#include "ui/CompPopup.h"

#include "core/VRNXHistory.h"

namespace vrnx
{

JUCE_IMPLEMENT_SINGLETON (CompPopup)

// Shutdown deletes the newest object first, so the desktop has to be there before the popup.
CompPopup::CompPopup() : CompPopup (juce::Desktop::getInstance().getAnimator()) {}

CompPopup::CompPopup (juce::ComponentAnimator& desktopAnimator) : animator (desktopAnimator)
{
    // At zero alpha the first show places the window directly instead of sliding it in.
    setAlpha (0.0f);
    setInteractive (false);
    setAlwaysOnTop (true);
    animator.addChangeListener (this);
}

CompPopup::~CompPopup()
{
    animator.removeChangeListener (this);
    close();
    clearSingletonInstance();
}

void CompPopup::show (std::unique_ptr<juce::Component> newContent, juce::Component* newAnchor)
{
    // The anchor comes first, so that the content finds its lock and history as soon as it has a parent.
    if (newAnchor != nullptr)
        setAnchor (newAnchor);

    if (newContent != nullptr)
        setContent (std::move (newContent));

    // Nothing was passed in and nothing is kept from an earlier call.
    if (content == nullptr)
        return;

    targetAlpha = shownAlpha;
    moveUnderAnchor();
    setInteractive (true);
    addToDesktop (juce::ComponentPeer::windowIsTemporary);
    setVisible (true);
    // A hide timer still running from before would fade out what has just been shown.
    stopTimer();
}

void CompPopup::startHideTimer (int milliseconds)
{
    if (auto* popup = getInstanceWithoutCreating())
    {
        if (milliseconds == 0)
            popup->hide();
        else
            popup->startTimer (milliseconds);
    }
}

juce::CriticalSection& CompPopup::getLock()
{
    return findLockFor (anchor);
}

VRNXHistory* CompPopup::getHistory()
{
    return VRNXHistory::findForComponent (anchor);
}

void CompPopup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void CompPopup::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // The animator serves the whole desktop and also reports starts, so the message alone proves
    // nothing. At the start of a fade-in the alpha may still be zero, but the target is not.
    if (targetAlpha == 0.0f && getAlpha() == 0.0f)
        setVisible (false);
}

void CompPopup::componentMovedOrResized (juce::Component& component, bool, bool wasResized)
{
    if (&component == content.get() && wasResized)
    {
        setSize (content->getWidth(), content->getHeight());

        // A running animation would carry on to the old size. It is restarted towards the same
        // position with the new one: a target of 200 x 80 at (30, 240) becomes 200 x 120 at (30,
        // 240).
        if (animator.isAnimating (this))
            animateTo (animator.getComponentDestination (this).withSize (getWidth(), getHeight()));
    }
    else if (&component == anchor && isVisible())
    {
        moveUnderAnchor();
    }
}

void CompPopup::setContent (std::unique_ptr<juce::Component> newContent)
{
    // Must come before the old content is destroyed below, or its componentBeingDeleted call would
    // close the popup.
    if (content != nullptr)
        content->removeComponentListener (this);

    content = std::move (newContent);

    if (content == nullptr)
        return;

    content->setTopLeftPosition (0, 0);
    content->addComponentListener (this);
    // Includes nested children, so moving the mouse onto them also stops the hide timer.
    content->addMouseListener (this, true);
    addAndMakeVisible (*content);
}

void CompPopup::setAnchor (juce::Component* newAnchor)
{
    if (anchor != nullptr)
        anchor->removeComponentListener (this);

    anchor = newAnchor;

    if (anchor != nullptr)
        anchor->addComponentListener (this);
}

void CompPopup::setInteractive (bool shouldBeInteractive)
{
    setFocusContainerType (shouldBeInteractive ? FocusContainerType::keyboardFocusContainer : FocusContainerType::none);
    setInterceptsMouseClicks (shouldBeInteractive, shouldBeInteractive);
}

void CompPopup::moveUnderAnchor()
{
    auto area = content->getLocalBounds().withPosition (getPosition());

    if (anchor != nullptr)
    {
        const auto anchorArea = anchor->getScreenBounds();
        // Centred below the anchor: with the anchor at x 100, 60 wide, and content 200 wide, x is
        // 100 + (60 - 200) / 2 = 30.
        area.setPosition (anchorArea.getX() + (anchorArea.getWidth() - area.getWidth()) / 2, anchorArea.getBottom());
    }

    // While invisible the window jumps to its place. Otherwise it takes the new size at once and
    // slides from where it is.
    setBounds (getAlpha() == 0.0f ? area : area.withPosition (getPosition()));
    animateTo (area);
}

void CompPopup::animateTo (juce::Rectangle<int> area)
{
    animator.animateComponent (this, area, targetAlpha, animationMs, false, 1.0, 1.0);
}

void CompPopup::hide()
{
    stopTimer();
    setInteractive (false);

    // Only the first call starts the fade; a repeated one would restart its 500 ms.
    if (std::exchange (targetAlpha, 0.0f) != 0.0f)
        animateTo (getBounds());
}

void CompPopup::close()
{
    hide();
    // Stops the fade that hide may just have started, and false leaves the bounds as they are.
    animator.cancelAnimation (this, false);
    setAlpha (0.0f);
    setVisible (false);
    setAnchor (nullptr);
    setContent (nullptr);
    removeFromDesktop();
}

} // namespace vrnx
