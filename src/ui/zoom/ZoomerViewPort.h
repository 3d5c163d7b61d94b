#pragma once

#include "ui/zoom/ZoomerNavigator.h"

namespace vrnx
{

/** A Zoomer with navigator strips along its sides: at first one, along the top. */
class ZoomerViewPort : public juce::Component,
                       private juce::ChangeListener
{
public:
    enum Side
    {
        left = 1,
        right = 2,
        top = 4,
        bottom = 8
    };

    ZoomerViewPort();
    ~ZoomerViewPort() override;

    /** May be null. */
    void setZoomed (Zoomed*, bool owns);

    /** Toggles the navigators of the given sides, and removes all others. */
    void setNavigators (int sides);

    /** Null without a Zoomed. */
    juce::Component* getContentComponent() const;

    void resized() override;
    void lookAndFeelChanged() override { resized(); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { updateNavigators(); }
    void updateNavigators();

    Zoomer zoomer;
    std::map<Side, std::unique_ptr<ZoomerNavigator>> navigators;
};

} // namespace vrnx
