#include "ui/look/VindleLook.h"

namespace vrnx
{

namespace
{
constexpr float largestFontHeight = 12.0f;
constexpr float textMargin = 2.0f;
constexpr float narrowestTextScale = 0.7f;

juce::CriticalSection instanceLock;
VindleLook* instance = nullptr;

float resolveCorner (float cornerSize)
{
    return cornerSize < 0.0f ? VindleLook::getCornerSize() : cornerSize;
}

/** JUCE lets nobody else change its default look and feel. */
bool isOnMessageThread()
{
    return juce::MessageManager::existsAndIsLockedByCurrentThread();
}

/** Sets a fill that has the colour at one height and has faded away at another. */
void setFadingFill (juce::Graphics& g, juce::Colour colour, float from, float to)
{
    g.setGradientFill (juce::ColourGradient::vertical (colour, from, colour.withAlpha (0.0f), to));
}
} // namespace

VindleLook::Ptr VindleLook::getInstance()
{
    const juce::ScopedLock guard (instanceLock);

    if (instance == nullptr)
        instance = new VindleLook();

    // A host's thread must not wait for the message thread, which may be waiting for it.
    if (isOnMessageThread())
        becomeDefault();
    else
        juce::MessageManager::callAsync (becomeDefault);

    return instance;
}

VindleLook::VindleLook()
{
    juce::Path arrow;
    arrow.addTriangle (0.0f, 0.0f, 7.5f, 15.0f, 15.0f, 0.0f);
    comboBoxArrow = arrow.createPathWithRoundedCorners (getCornerSize());

    setColours();
}

VindleLook::~VindleLook()
{
    instance = nullptr;

    // Elsewhere it is enough that JUCE's link to its default is a weak one.
    if (isOnMessageThread())
        setDefaultLookAndFeel (nullptr);
}

bool VindleLook::decReferenceCountWithoutDeleting() noexcept
{
    const juce::ScopedLock guard (instanceLock);
    decReferenceCount();
    return false;
}

void VindleLook::becomeDefault()
{
    const juce::ScopedLock guard (instanceLock);

    if (instance != nullptr && instance != &getDefaultLookAndFeel())
        setDefaultLookAndFeel (instance);
}

void VindleLook::setColours()
{
    const auto setAll = [this] (juce::Colour colour, std::initializer_list<int> colourIds)
    {
        for (const auto id : colourIds)
            setColour (id, colour);
    };

    setAll (colours::accentBlue, { juce::TextEditor::highlightColourId, juce::PopupMenu::highlightedBackgroundColourId,
                                   juce::DirectoryContentsDisplayComponent::highlightColourId });

    // JUCE's own defaults are dark text on white, and half of that pair would be left on our grey.
    setAll (colours::textLight,
            { juce::PopupMenu::textColourId, juce::PopupMenu::highlightedTextColourId,
              juce::PopupMenu::headerTextColourId, juce::TextEditor::textColourId, juce::Label::textWhenEditingColourId,
              juce::TextEditor::highlightedTextColourId, juce::CaretComponent::caretColourId,
              juce::TextPropertyComponent::textColourId, juce::Slider::textBoxTextColourId,
              juce::TextButton::textColourOffId, juce::ComboBox::textColourId, juce::ListBox::textColourId,
              juce::AlertWindow::textColourId, juce::FileChooserDialogBox::titleTextColourId,
              juce::FileBrowserComponent::currentPathBoxTextColourId,
              juce::FileBrowserComponent::filenameBoxTextColourId,
              juce::DirectoryContentsDisplayComponent::textColourId,
              juce::DirectoryContentsDisplayComponent::highlightedTextColourId });

    setAll (colours::baseGrey,
            { juce::PopupMenu::backgroundColourId, juce::AlertWindow::backgroundColourId,
              juce::ResizableWindow::backgroundColourId, juce::FileSearchPathListComponent::backgroundColourId });

    setAll (juce::Colours::transparentBlack,
            { juce::ListBox::backgroundColourId, juce::BooleanPropertyComponent::backgroundColourId,
              juce::BooleanPropertyComponent::outlineColourId });
}

juce::Font VindleLook::getTextFont (float size)
{
    return juce::Font (juce::jmin (largestFontHeight, size * 0.8f));
}

void VindleLook::drawBevel (
    juce::Graphics& g, float x, float y, float width, float height, float depth, float cornerSize, juce::Colour colour)
{
    const juce::Rectangle<float> area (x, y, width, height);

    if (area.isEmpty())
        return;

    const juce::Graphics::ScopedSaveState savedFill (g);
    const auto corner = resolveCorner (cornerSize);
    const auto dark = colour.withMultipliedBrightness (0.5f);
    const auto mid = colour.withMultipliedBrightness (1.5f);
    const auto light = colour.withMultipliedBrightness (2.0f);
    const auto isRaised = depth > 0.0f;
    const auto reach = juce::jmin (std::abs (depth), height);

    g.setGradientFill (juce::ColourGradient::vertical (isRaised ? mid : dark, isRaised ? dark : mid, area));
    g.drawRoundedRectangle (area, corner, 1.0f);

    if (isRaised)
    {
        setFadingFill (g, dark.withAlpha (0.2f), area.getBottom(), area.getBottom() - reach);
        g.fillRoundedRectangle (area, corner);
    }

    if (reach > 0.0f)
    {
        setFadingFill (g, isRaised ? light.withAlpha (0.2f) : dark.withAlpha (0.1f), y, y + reach);
        g.fillRoundedRectangle (area, corner);
    }
}

void VindleLook::drawBevel (juce::Graphics& g, juce::Rectangle<int> area, float depth)
{
    const auto box = area.toFloat();
    drawBevel (g, box.getX(), box.getY(), box.getWidth(), box.getHeight(), depth);
}

void VindleLook::fillRoundedArea (juce::Graphics& g, float x, float y, float width, float height, float cornerSize)
{
    fillRoundedAreaWithColour (g, x, y, width, height, cornerSize, colours::baseGrey);
}

void VindleLook::fillRoundedArea (juce::Graphics& g, juce::Rectangle<int> area)
{
    fillRoundedAreaWithColour (g, area, colours::baseGrey);
}

void VindleLook::fillRoundedAreaWithColour (
    juce::Graphics& g, float x, float y, float width, float height, float cornerSize, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRoundedRectangle (x, y, width, height, resolveCorner (cornerSize));
}

void VindleLook::fillRoundedAreaWithColour (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRoundedRectangle (area.toFloat(), getCornerSize());
}

void VindleLook::drawTextInBox (juce::Graphics& g,
                                const juce::String& text,
                                juce::Rectangle<float> area,
                                juce::Justification justification,
                                juce::Colour colour)
{
    const auto box = area.reduced (textMargin);

    g.setFont (getTextFont (juce::jmin (box.getWidth(), box.getHeight())));
    g.setColour (colour);

    if (box.isEmpty())
        return;

    if (box.getHeight() > box.getWidth())
    {
        const juce::Graphics::ScopedSaveState savedTransform (g);
        g.addTransform (
            juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi).translated (box.getTopRight()));
        g.drawText (text, juce::Rectangle<float> (box.getHeight(), box.getWidth()), justification, true);
    }
    else
    {
        const auto maxLines = (int) (box.getHeight() * 2.0f);
        g.drawFittedText (text, box.getSmallestIntegerContainer(), justification, maxLines, narrowestTextScale);
    }
}

} // namespace vrnx
