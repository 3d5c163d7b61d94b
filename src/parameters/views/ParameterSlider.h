#pragma once

#include "core/HelpCompSource.h"
#include "parameters/Parameter.h"
#include "ui/look/BevelOverlayComp.h"

namespace vrnx
{

/** The editor of a parameter, or of several at once: drag it, turn the wheel, type, click a switch, ctrl-click to reset.

    It shows a name or an icon, and the value while it is hovered and just after a change. Each gesture runs under the
    lock, and is one step in the history, that are found above the slider. Does nothing once the parameter is gone.
*/
class ParameterSlider : public juce::Label,
                        public juce::Slider::Listener,
                        public HelpCompSource,
                        private juce::ChangeListener,
                        private juce::Timer
{
public:
    using Parameters = juce::Array<juce::WeakReference<Parameter>>;

    /** An empty label stands for the parameter's name. */
    ParameterSlider (Parameter*, const juce::String& label, bool alwaysShowValue);
    ~ParameterSlider() override;

    /** The parameter that is shown. The others follow every gesture but typing and resetting. */
    Parameter* getMainParameter() const { return mainParameter; }
    Parameters getParameters() const { return parameters; }
    void addParameter (Parameter* parameter) { parameters.addIfNotAlreadyThere (parameter); }

    juce::String getLabelText() const;

    /** Which of the parameter's modulation targets the slider stands for. */
    int getTargetIndex() const { return targetIndex; }

    /** An empty name brings the text back. */
    void setIcon (const juce::String& name);

    bool showsPopup() const { return ! popupDisabled; }
    void setShowsPopup (bool shouldShow) { popupDisabled = ! shouldShow; }

    /** Whether a press sets the value from its horizontal position. */
    void setClickSetsValue (bool shouldSet) { clickSetsValue = shouldSet; }

    /** What changes between these two joins the transaction that is open. */
    void beginChange();
    void endChange();
    void setValueOnAll (double value);

    std::unique_ptr<juce::Component> createHelpComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void focusGained (FocusChangeType) override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    void sliderValueChanged (juce::Slider*) override {}
    void sliderDragStarted (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override;

protected:
    virtual void paintOverlay (juce::Graphics&) {}

    /** Whether gestures open a popup, which shows the value that an icon hides. */
    virtual bool usesPopup() const;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;

private:
    /** How long the value stays after a change, and how long the wheel may rest within one gesture. */
    static constexpr int settleMs = 500;

    using Interaction = void (ParameterInteractionListener::*) (Parameter*, const juce::MouseEvent&);

    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }
    void timerCallback() override;
    void refresh();

    juce::Array<Parameter*> getLiveParameters() const;
    bool isSwitch() const;
    bool canSlide (const Parameter&) const;
    juce::String getShownText() const;
    juce::Colour getTextColour() const;
    void paintBar (juce::Graphics&) const;

    void beginTransaction (const juce::String& name);
    void performChange (const std::function<void()>& change);
    void toggleAll();
    void finishClick (const juce::MouseEvent&);
    void showHelp (bool delayed);
    void showPopup (bool editText);
    static void tellListeners (const juce::WeakReference<Parameter>&, Interaction, const juce::MouseEvent&);

    BevelOverlayComp bevel;
    juce::WeakReference<Parameter> mainParameter;
    Parameters parameters;

    const juce::String label;
    juce::String iconName;
    juce::Path iconPath;

    const bool alwaysShowValue;
    const int targetIndex = 0;
    bool popupDisabled = false, clickSetsValue = false;
    bool recentlyChanged = false, wheelGestureOpen = false, dragOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterSlider)
};

} // namespace vrnx
