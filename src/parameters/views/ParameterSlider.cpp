#include "parameters/views/ParameterSlider.h"

#include "core/Backwards.h"
#include "core/ParameterGroup.h"
#include "core/VRNXHistory.h"
#include "parameters/views/ParameterAnalyzer.h"
#include "parameters/views/ParameterPopup.h"
#include "ui/CompPopup.h"
#include "ui/HelpRenderer.h"
#include "ui/look/SVGIcon.h"

namespace vrnx
{

namespace
{
constexpr float barMargin = 2.0f;
constexpr float iconMarginShare = 0.1f;
constexpr float iconOpacity = 0.8f;
constexpr float sharedTextAlpha = 0.5f;
constexpr float highlightAlpha = 0.3f;
} // namespace

ParameterSlider::ParameterSlider (Parameter* parameter, const juce::String& labelText, bool shouldAlwaysShowValue)
    : mainParameter (parameter),
      label (labelText),
      alwaysShowValue (shouldAlwaysShowValue)
{
    addParameter (parameter);
    addAndMakeVisible (bevel);
    setEditable (false, true, false);
    setRepaintsOnMouseActivity (true);

    const auto isEditable = parameter != nullptr && ! parameter->isDisplayOnly();
    setInterceptsMouseClicks (isEditable, isEditable);

    if (isEditable)
        setMouseCursor (juce::MouseCursor::PointingHandCursor);

    if (parameter != nullptr)
        parameter->addChangeListener (this);

    refresh();
}

ParameterSlider::~ParameterSlider()
{
    if (mainParameter != nullptr)
        mainParameter->removeChangeListener (this);
}

juce::String ParameterSlider::getLabelText() const
{
    if (label.isEmpty() && mainParameter != nullptr)
        if (const auto* converter = mainParameter->getTextConverter())
            return converter->nameToText (mainParameter);

    return label;
}

void ParameterSlider::setIcon (const juce::String& name)
{
    if (std::exchange (iconName, name) == name)
        return;

    iconPath = name.isEmpty() ? juce::Path() : SVGIcon::getInstance()->getIconPath (name);
    resized();
    repaint();
}

void ParameterSlider::beginChange()
{
    for (auto* parameter : backwards (getLiveParameters()))
        parameter->rememberNormalisedValue();
}

void ParameterSlider::endChange()
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    for (auto* parameter : getLiveParameters())
        parameter->recordUndo (VRNXHistory::findForComponent (this), {});
}

void ParameterSlider::setValueOnAll (double value)
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    for (auto* parameter : backwards (getLiveParameters()))
        parameter->setValue (value);
}

std::unique_ptr<juce::Component> ParameterSlider::createHelpComponent()
{
    return std::make_unique<ParameterAnalyzer> (getMainParameter());
}

bool ParameterSlider::usesPopup() const
{
    return ParameterGroup::findFor (this).isActive() && ! iconPath.isEmpty() && showsPopup();
}

void ParameterSlider::refresh()
{
    if (mainParameter != nullptr)
    {
        if (const auto icon = mainParameter->getIconName(); icon.isNotEmpty())
            setIcon (icon);

        setEnabled (mainParameter->getMaximum() != mainParameter->getMinimum());

        // Setting a label's text would throw away what the user is typing.
        if (! isBeingEdited())
            setText (mainParameter->getValueText(), juce::dontSendNotification);
    }

    recentlyChanged = true;
    startTimer (settleMs);
    repaint();
}

void ParameterSlider::timerCallback()
{
    if (std::exchange (wheelGestureOpen, false))
        CompPopup::startHideTimer (CompPopup::hideDelayMs);

    recentlyChanged = false;
    repaint();
    stopTimer();
}

juce::Array<Parameter*> ParameterSlider::getLiveParameters() const
{
    juce::Array<Parameter*> live;

    for (const auto& parameter : parameters)
        if (parameter != nullptr)
            live.add (parameter);

    return live;
}

bool ParameterSlider::isSwitch() const
{
    return mainParameter->showsOptionsMenu() && mainParameter->getNumOptions() == 2;
}

bool ParameterSlider::canSlide (const Parameter& parameter) const
{
    // Options are picked from a menu, unless the slider is an invisible handle on some other view.
    return parameter.getNumOptions() == 0 || getAlpha() == 0.0f;
}

void ParameterSlider::paint (juce::Graphics& g)
{
    if (mainParameter == nullptr || getAlpha() == 0.0f)
        return;

    if (isOpaque())
        g.fillAll (colours::baseGrey);
    else
        VindleLook::fillRoundedAreaWithColour (g, getLocalBounds(), colours::baseGrey);

    if (! isSwitch())
        paintBar (g);

    if (! alwaysShowValue && ! iconPath.isEmpty())
    {
        g.setColour (getTextColour().withAlpha (iconOpacity));
        g.fillPath (iconPath);
    }
    else if (! isBeingEdited())
    {
        VindleLook::drawTextInBox (g, getShownText(), getLocalBounds().toFloat(), juce::Justification::centred,
                                   getTextColour());
    }

    paintOverlay (g);

    if (mainParameter->isAnyConnectionHighlighted())
        VindleLook::fillRoundedAreaWithColour (g, getLocalBounds(), colours::accentBlue.withAlpha (highlightAlpha));

    if (isMouseOverOrDragging())
        VindleLook::fillRoundedAreaWithColour (g, getLocalBounds(), colours::accentBlueFaint);
}

void ParameterSlider::paintBar (juce::Graphics& g) const
{
    // A stored value may lie far outside the range.
    const auto toX = [this] (double normalised) { return (float) (getWidth() * juce::jlimit (0.0, 1.0, normalised)); };
    const auto origin = mainParameter->drawsFromOrigin ? mainParameter->normalise (mainParameter->getOrigin()) : 0.0;
    const auto span = juce::Range<float>::between (toX (origin), toX (mainParameter->getNormalisedValue()));

    g.setColour (colours::accentBlue);
    g.fillRect (
        getLocalBounds().toFloat().reduced (0.0f, barMargin).withX (span.getStart()).withWidth (span.getLength()));
}

juce::String ParameterSlider::getShownText() const
{
    if (! (alwaysShowValue || recentlyChanged || isMouseOverOrDragging()))
        return getLabelText();

    for (const auto* parameter : getLiveParameters())
        if (parameter->getValue() != mainParameter->getValue())
            return getLabelText();

    return mainParameter->getValueText();
}

juce::Colour ParameterSlider::getTextColour() const
{
    const auto colour = isSwitch() && mainParameter->getValue() != 0.0 ? colours::accentBlue : colours::textLight;
    return parameters.size() > 1 ? colour.withAlpha (sharedTextAlpha) : colour;
}

void ParameterSlider::resized()
{
    if (getBounds().isEmpty())
        return;

    const auto area = getLocalBounds().toFloat();

    setFont (VindleLook::getTextFont (juce::jmin (area.getWidth(), area.getHeight())));
    bevel.setBounds (getLocalBounds());
    Label::resized();

    if (! iconPath.isEmpty())
        iconPath.applyTransform (iconPath.getTransformToScaleToFit (
            area.reduced (area.getWidth() * iconMarginShare, area.getHeight() * iconMarginShare), true));
}

void ParameterSlider::focusGained (FocusChangeType cause)
{
    // A host's window takes the focus at each click. When it comes back, JUCE gives it to whoever had it before.
    if (auto* textEditor = getCurrentTextEditor())
        textEditor->grabKeyboardFocus();
    else
        Label::focusGained (cause);
}

bool ParameterSlider::keyPressed (const juce::KeyPress& key)
{
    // While its box is open the slider is modal, so JUCE sends it the keys that would go to a component outside it.
    // That happens when a window that gets the focus back hands it to the component that had it before the last click.
    if (auto* textEditor = getCurrentTextEditor())
    {
        textEditor->grabKeyboardFocus();
        return textEditor->keyPressed (key);
    }

    return Label::keyPressed (key);
}

void ParameterSlider::mouseEnter (const juce::MouseEvent&)
{
    refresh();
    showHelp (true);

    if (mainParameter != nullptr)
        mainParameter->setConnectionsHighlighted (true);
}

void ParameterSlider::mouseExit (const juce::MouseEvent&)
{
    HelpRenderer::showHelpFor (nullptr, this, true);

    if (mainParameter != nullptr)
        mainParameter->setConnectionsHighlighted (false);
}

void ParameterSlider::mouseDown (const juce::MouseEvent& event)
{
    const SafePointer<ParameterSlider> self (this);
    const auto edited = getParameters();

    showHelp (false);

    for (const auto& parameter : backwards (edited))
        tellListeners (parameter, &ParameterInteractionListener::interactionStarted, event);

    if (self == nullptr || mainParameter == nullptr)
        return;

    beginTransaction (getLabelText());

    if (clickSetsValue && getWidth() > 0)
        performChange ([&] { mainParameter->setNormalisedValue ((double) event.x / getWidth()); });

    beginChange();

    if (event.mods.isLeftButtonDown())
        showPopup (false);
}

void ParameterSlider::mouseDrag (const juce::MouseEvent& event)
{
    const auto distance = event.getDistanceFromDragStartY();

    if (distance == 0 && ! dragOpen)
        return;

    dragOpen = true;
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    for (auto* parameter : backwards (getLiveParameters()))
        if (canSlide (*parameter))
            parameter->dragNormalised (-distance, event, parameter->getStepFraction (event.mods, false));
}

void ParameterSlider::mouseUp (const juce::MouseEvent& event)
{
    const SafePointer<ParameterSlider> self (this);

    CompPopup::startHideTimer (CompPopup::hideDelayMs);

    if (std::exchange (dragOpen, false))
        endChange();

    if (mainParameter != nullptr)
        finishClick (event);

    if (self != nullptr)
        for (const auto& parameter : getParameters())
            tellListeners (parameter, &ParameterInteractionListener::interactionEnded, event);
}

void ParameterSlider::finishClick (const juce::MouseEvent& event)
{
    const auto asksForMenu = event.mods.isRightButtonDown() || mainParameter->getNumOptions() > 0;

    if (event.mods.isCtrlDown())
        performChange ([this] { mainParameter->setValue (mainParameter->getDefaultValue()); });
    else if (isSwitch())
        performChange ([this] { toggleAll(); });
    else if (asksForMenu && event.getOffsetFromDragStart().isOrigin())
        mainParameter->showPopupMenu (*this);
}

void ParameterSlider::toggleAll()
{
    for (auto* parameter : backwards (getLiveParameters()))
    {
        if (const auto& options = parameter->getOptions(); ! options.isEmpty())
        {
            const auto first = options.getFirst()->getValue();
            parameter->setValue (parameter->getValue() == first ? options.getLast()->getValue() : first);
        }
    }
}

void ParameterSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (mainParameter == nullptr)
        return;

    if (usesPopup())
        showPopup (true);
    else if (getAlpha() == 0.0f)
        HelpRenderer::clearHelpFor (this);
    else if (! event.mods.isShiftDown() && ! mainParameter->showsOptionsMenu())
        Label::mouseDoubleClick (event);
}

void ParameterSlider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaX != 0.0f || wheel.deltaY == 0.0f || event.eventComponent != this)
        return;

    if (mainParameter == nullptr || ! canSlide (*mainParameter))
        return;

    if (! wheelGestureOpen)
        beginTransaction (Parameter::getTransactionName (getLabelText()));

    const auto steps = wheel.deltaY < 0.0f ? -1.0 : 1.0;

    performChange (
        [&]
        {
            for (auto* parameter : backwards (getLiveParameters()))
                parameter->dragNormalised (steps, event, parameter->getStepFraction (event.mods, true));
        });

    // At the end of the range no change message comes to start the timer that ends the gesture.
    wheelGestureOpen = true;
    startTimer (settleMs);
    showPopup (false);
}

void ParameterSlider::textEditorReturnKeyPressed (juce::TextEditor& textEditor)
{
    const auto* reader = mainParameter != nullptr ? mainParameter->getTextReader() : nullptr;

    // Leaving the editor also ends up here, and must not round a value that nobody has retyped.
    if (reader != nullptr && textEditor.getText() != getText())
    {
        const auto value = reader->getValueForText (mainParameter, textEditor.getText());

        beginTransaction (getLabelText());
        performChange ([&] { mainParameter->setValue (value); });
    }

    const SafePointer<ParameterSlider> self (this);
    Label::textEditorReturnKeyPressed (textEditor);

    if (self != nullptr)
        refresh();
}

void ParameterSlider::sliderDragEnded (juce::Slider*)
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    if (mainParameter != nullptr)
        mainParameter->recordUndo (VRNXHistory::findForComponent (this), {});
}

void ParameterSlider::beginTransaction (const juce::String& name)
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    VRNXHistory::beginTransactionFor (name, this);
    wheelGestureOpen = false;
}

void ParameterSlider::performChange (const std::function<void()>& change)
{
    const juce::ScopedLock guard (LockSource::findLockFor (this));

    beginChange();
    change();
    endChange();
}

void ParameterSlider::showHelp (bool delayed)
{
    // The slider that is part of the help would be replaced while the user is holding it.
    if (findParentComponentOfClass<ParameterAnalyzer>() == nullptr)
        HelpRenderer::showHelpFor (this, this, delayed);
}

void ParameterSlider::showPopup (bool editText)
{
    if (mainParameter != nullptr && usesPopup())
        ParameterPopup::show (*mainParameter, *this, editText);
}

void ParameterSlider::tellListeners (const juce::WeakReference<Parameter>& parameter,
                                     Interaction interaction,
                                     const juce::MouseEvent& event)
{
    for (auto i = parameter != nullptr ? parameter->getNumInteractionListeners() : 0; --i >= 0 && parameter != nullptr;)
        (parameter->getInteractionListener (i)->*interaction) (parameter, event);
}

} // namespace vrnx
