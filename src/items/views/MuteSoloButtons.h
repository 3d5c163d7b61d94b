#pragma once

#include "items/MuteSoloItem.h"
#include "ui/look/IconButton.h"

namespace vrnx
{

/** An icon button that shows and switches one flag of an item. Does nothing once the item is gone.

    The flag switches on a click, as any button clicks: a press that is dragged off the button does nothing. It has been
    switched by the time that the button's listeners hear of the click.
*/
class MuteSoloButton : public IconButton,
                       private juce::ChangeListener
{
public:
    ~MuteSoloButton() override;

protected:
    MuteSoloButton (const juce::String& icon, MuteSoloItem*);

    const MuteSoloItem* getItem() const { return item; }
    void followItem();

private:
    virtual bool isLitFor (const MuteSoloItem&) const = 0;
    virtual void switchFlag (MuteSoloItem&) = 0;

    void clicked (const juce::ModifierKeys&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { followItem(); }

    juce::WeakReference<MuteSoloItem> item;
};

/** Lit while the item is not muted, and tinted while a solo overrules its mute. */
class MuteButton final : public MuteSoloButton
{
public:
    explicit MuteButton (MuteSoloItem* itemToMute) : MuteSoloButton ("power", itemToMute) { followItem(); }

    void paintOverChildren (juce::Graphics&) override;

private:
    static constexpr float overruledAlpha = 0.5f;

    bool isLitFor (const MuteSoloItem& shown) const override { return ! shown.isMuted(); }
    void switchFlag (MuteSoloItem& shown) override { shown.setMuted (! shown.isMuted(), false); }
};

/** Lit while the item is soloed. */
class SoloButton final : public MuteSoloButton
{
public:
    explicit SoloButton (MuteSoloItem* itemToSolo) : MuteSoloButton ("solo", itemToSolo) { followItem(); }

private:
    bool isLitFor (const MuteSoloItem& shown) const override { return shown.isSoloed(); }
    void switchFlag (MuteSoloItem& shown) override { shown.setSoloed (! shown.isSoloed(), false); }
};

} // namespace vrnx
