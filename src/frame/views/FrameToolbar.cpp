/*
 * Lays out the editor's top strip and keeps its power and gear buttons in step with state held
 * elsewhere. The bypass flag belongs to the frame, whose change messages lead back to
 * showWhetherPowerIsOn(). The settings panel belongs to the layout slots, so followSettings() asks
 * them whether it is open and watchSettings() listens for its deletion.
 */
#include "frame/views/FrameToolbar.h"

#include "frame/Product.h"
#include "frame/Translate.h"
#include "frame/views/VRNXFrameGUI.h"
#include "presets/views/PresetListGUI.h"

namespace vrnx
{

namespace
{
constexpr int powerTextId = 14;
constexpr int logoTextId = 15;
constexpr int gearTextId = 16;

constexpr int widestWithTwoRows = 16 * sizes::unit;
constexpr int presetBarWidth = 8 * sizes::wideUnit;
constexpr int settingsInset = 10;

std::unique_ptr<juce::PropertyPanel> createSettingsPanel (Product& product)
{
    auto panel = std::make_unique<juce::PropertyPanel>();
    product.addToPanel (*panel, nullptr);
    panel->setBufferedToImage (true);
    panel->setOpaque (false);

    for (auto* child : panel->getChildren())
    {
        child->setOpaque (false);
        child->setColour (juce::PropertyComponent::labelTextColourId, colours::textLightDim);
    }

    return panel;
}
} // namespace

FrameToolbar::FrameToolbar (VRNXFrame& owner) : frame (owner), historyView (owner.getHistory())
{
    power.setTooltip (Translate::translateByIdForProduct (powerTextId));
    logo.setTooltip (Translate::translateByIdForProduct (logoTextId));
    gear.setTooltip (Translate::translateByIdForProduct (gearTextId));

    power.onClick = [this] { togglePower(); };
    gear.onClick = [this] { toggleSettings(); };

    addAndMakeVisible (power);
    addAndMakeVisible (gear);

    // Without a preset list of this type there is no preset bar, and the strip then keeps to one
    // row at any width.
    if (auto* presets = dynamic_cast<PresetListBase*> (frame.getProduct()->getPresetList()))
    {
        presetBar = std::make_unique<PresetListGUI> (*presets);
        addAndMakeVisible (*presetBar);
    }

    if (frame.showsHistoryBar())
        addAndMakeVisible (historyView);

    addAndMakeVisible (logo);

    frame.addChangeListener (this);
    showWhetherPowerIsOn();
}

FrameToolbar::~FrameToolbar()
{
    // The settings panel can outlive the toolbar, and must not call back a listener that is gone.
    watchSettings (nullptr);
    frame.removeChangeListener (this);
}

int FrameToolbar::getPreferredHeight (int width) const
{
    const auto available = width != 0 ? width : getWidth();
    // A width still unknown, 0 before the first layout, counts as one row. With a preset bar, 16
    // units give two rows and 17 give one.
    const auto needsTwoRows = presetBar != nullptr && available > 0 && available <= widestWithTwoRows;

    return (needsTwoRows ? 2 : 1) * sizes::unit;
}

void FrameToolbar::paint (juce::Graphics& g)
{
    g.fillAll (colours::darkGreyTranslucent);
}

void FrameToolbar::resized()
{
    juce::Rectangle<int> row (getWidth(), sizes::unit);
    // Taken before the buttons cut pieces off the first row, so the second one has the full width.
    const auto secondRow = row.withY (sizes::unit);

    power.setBounds (row.removeFromLeft (sizes::unit));
    gear.setBounds (row.removeFromLeft (sizes::unit));
    logo.setBounds (row.removeFromRight (sizes::unit));

    // Only the one-row case cuts the preset bar's width out of the row; otherwise the history gets
    // that space too.
    if (presetBar != nullptr)
        presetBar->setBounds (getPreferredHeight (0) > sizes::unit ? secondRow : row.removeFromLeft (presetBarWidth));

    historyView.setBounds (row);
}

void FrameToolbar::togglePower()
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));
    // The toggle state still shows the power from before the click: on (true) becomes bypassed
    // (true), and the next call then switches the button off. This relies on the click not
    // flipping the toggle by itself.
    frame.setBypassed (power.getToggleState());
    showWhetherPowerIsOn();
}

void FrameToolbar::showWhetherPowerIsOn()
{
    power.setToggleStateAndNotify (! frame.isBypassed());
}

void FrameToolbar::followSettings()
{
    const auto* slots = LayoutSlotProvider::findFor (this);
    const auto areOpen = slots != nullptr && slots->getModalKey() == frame.getProduct();

    // The panel may also be closed by another that takes its place.
    watchSettings (areOpen ? slots->getLayoutStore()->getModalComponent() : nullptr);
    gear.setToggleStateAndNotify (areOpen);
}

void FrameToolbar::watchSettings (juce::Component* panel)
{
    // The pointer clears itself when the panel is deleted, so only a panel that still exists is
    // unsubscribed from, and that before the pointer moves on.
    if (settings != nullptr)
        settings->removeComponentListener (this);

    settings = panel;

    if (settings != nullptr)
        settings->addComponentListener (this);
}

void FrameToolbar::toggleSettings()
{
    auto* slots = LayoutSlotProvider::findFor (this);

    if (slots == nullptr)
        return;

    if (settings != nullptr)
        slots->showInSlot (nullptr, this, VRNXFrameGUI::productSlot, {});
    else
        slots->showInSlot (createSettingsPanel (*frame.getProduct()), frame.getProduct(), VRNXFrameGUI::productSlot,
                           juce::BorderSize<int> (settingsInset));

    followSettings();
}

} // namespace vrnx
