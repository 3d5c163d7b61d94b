/*
 * Lays out a Zoomer with its navigator strips, and refreshes the strips whenever the attached
 * Zoomed reports a change. This component listens to the Zoomed itself, which also reports changes
 * of limits and bounds that the Zoomer does not announce.
 */
#include "ui/zoom/ZoomerViewPort.h"

namespace vrnx
{

ZoomerViewPort::ZoomerViewPort()
{
    addAndMakeVisible (zoomer);
    setNavigators (top);
}

ZoomerViewPort::~ZoomerViewPort()
{
    // Stops listening to a Zoomed that may live on after this.
    setZoomed (nullptr, false);
}

void ZoomerViewPort::setZoomed (Zoomed* zoomed, bool owns)
{
    // Must come before zoomer.setZoomed, which may delete the previous one if it was owned.
    if (auto* previous = zoomer.getZoomed())
        previous->removeChangeListener (this);

    if (zoomed != nullptr)
        zoomed->addChangeListener (this);

    zoomer.setZoomed (zoomed, owns);
    updateNavigators();
}

void ZoomerViewPort::setNavigators (int sides)
{
    for (const auto side : { top, left, right, bottom })
    {
        // A strip that is present goes in any case, and comes back only through another call: with
        // just the top present, asking for top and left leaves only the left.
        const auto wasPresent = navigators.erase (side) > 0;

        if ((sides & side) != 0 && ! wasPresent)
            addAndMakeVisible (*(navigators[side] = std::make_unique<ZoomerNavigator> (zoomer)));
    }

    resized();
}

juce::Component* ZoomerViewPort::getContentComponent() const
{
    const auto* zoomed = zoomer.getZoomed();
    return zoomed != nullptr ? &zoomed->getContent() : nullptr;
}

void ZoomerViewPort::resized()
{
    const auto thickness = juce::LookAndFeel::getDefaultLookAndFeel().getDefaultScrollbarWidth();
    const auto inset = [&] (Side side) { return navigators.count (side) > 0 ? thickness : 0; };
    const auto view = getLocalBounds()
                          .withTrimmedTop (inset (top))
                          .withTrimmedLeft (inset (left))
                          .withTrimmedBottom (inset (bottom))
                          .withTrimmedRight (inset (right));

    zoomer.setBounds (view);

    // Strips are as long as the view and not as the whole component, so they line up with the
    // content and leave the corners free.
    for (const auto& [side, navigator] : navigators)
    {
        if (side == top || side == bottom)
            navigator->setBounds (view.withY (side == top ? 0 : view.getBottom()).withHeight (thickness));
        else
            navigator->setBounds (view.withX (side == left ? 0 : view.getRight()).withWidth (thickness));
    }
}

void ZoomerViewPort::updateNavigators()
{
    for (const auto& entry : navigators)
        entry.second->update();
}

} // namespace vrnx
