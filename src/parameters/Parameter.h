#pragma once

#include "core/UISource.h"
#include "parameters/ModulationTarget.h"
#include "parameters/ParameterInterfaces.h"
#include "parameters/ParameterOption.h"

namespace vrnx
{

class ParameterSlider;

/** An automatable value: a double with a range, named options, a text form, undo, and two stored forms.

    The model object that it belongs to owns it. The value can be read from any thread; everything else is for the
    message thread, or for whoever holds the lock that editors take. Every concrete parameter is a SimpleParameter.
*/
class Parameter : public ModulationTarget,
                  public ParameterTextConverter,
                  public virtual UISource
{
public:
    /** Called after every change of the value, on the thread that made it. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void parameterChanged (Parameter*) = 0;
    };

    static constexpr auto valueAttribute = "value";

    explicit Parameter (const juce::String& parameterName);

    double getValue() const { return value; }

    /** For arithmetic that cannot take just any number: a stored value is read without clamping. */
    double getValueInRange() const { return juce::jlimit (getMinimum(), getMaximum(), getValue()); }

    /** A value that is not finite, even after clamping, is ignored.

        With an undo manager the change is recorded: in a transaction of its own if it has a name, else in the one that
        is open. Only the dependants go untold without notify.
    */
    void
    setValue (double newValue, juce::UndoManager* = nullptr, const juce::String& changeName = {}, bool notify = true);

    /** From 0 at the minimum to 1 at the maximum. Where the two are equal, that bound. */
    double getNormalisedValue() const { return normalise (getValue()); }
    double getNormalisedDefault() const { return normalise (getDefaultValue()); }
    double normalise (double plainValue) const;
    void setNormalisedValue (double normalised, juce::UndoManager* = nullptr, bool notify = true);

    /** Recomputes everything that follows from the current value. */
    void refresh();

    virtual double getMinimum() const { return 0.0; }
    virtual double getMaximum() const { return 1.0; }
    virtual double getDefaultValue() const { return 0.0; }
    virtual double getRange() const { return getMaximum() - getMinimum(); }
    void setClamping (bool shouldClamp) { clamping = shouldClamp; }

    /** A gesture remembers the value, drags from it any number of times, and records one step at its end. */
    void rememberNormalisedValue() { valueBeforeChange = getNormalisedValue(); }
    virtual double getValueBeforeChange() const { return valueBeforeChange; }
    virtual void dragNormalised (double distance, const juce::MouseEvent&, double stepFraction);
    void recordUndo (juce::UndoManager*, const juce::String& changeName);
    void setUndoable (bool shouldBeUndoable) { undoable = shouldBeUndoable; }

    /** The share of the range that one pixel of a drag, or one notch of the wheel, moves the value by. */
    virtual double getStepFraction (const juce::ModifierKeys&, bool forWheel) const = 0;

    /** What the history calls a change of the named thing. */
    static juce::String getTransactionName (const juce::String& changeName) { return "change \"" + changeName + "\""; }

    virtual ParamaterRecalculator* getRecalculator() const { return recalculator; }
    void setRecalculator (ParamaterRecalculator* newRecalculator) { recalculator = newRecalculator; }

    void addListener (Listener* listener) { listeners.addIfNotAlreadyThere (listener); }
    void removeListener (Listener* listener) { listeners.removeAllInstancesOf (listener); }

    void addInteractionListener (ParameterInteractionListener* listener)
    {
        interactionListeners.addIfNotAlreadyThere (listener);
    }
    int getNumInteractionListeners() const { return interactionListeners.size(); }
    ParameterInteractionListener* getInteractionListener (int index) const { return interactionListeners[index]; }

    /** The name is also the tag prefix of the object form. */
    void setName (const juce::String& newName) override;
    using SimpleNamableObject::setName;

    /** The name, unless another has been set. */
    virtual juce::String getDisplayName() const { return displayName.isNotEmpty() ? displayName : getName(); }
    virtual void setDisplayName (const juce::String&);

    /** The line of help that is shown beside the parameter. */
    virtual const juce::String& getUnit() const { return unit; }
    virtual void setUnit (const juce::String& newUnit) { unit = newUnit; }

    /** The current option's icon, else the parameter's own. */
    juce::String getIconName() const override;
    void setIconName (const juce::String&);

    /** The current option's name, else what the text converter makes of the value. */
    virtual juce::String getValueText() const;

    ParameterTextConverter* getTextConverter() const { return textConverter; }
    void setTextConverter (ParameterTextConverter*);
    virtual ParameterTextReader* getTextReader() const { return textReader; }
    virtual void setTextReader (ParameterTextReader* newReader) { textReader = newReader; }

    /** Editors show a display-only parameter, but ignore the mouse. */
    bool isDisplayOnly() const { return displayOnly; }
    void setDisplayOnly (bool);

    /** Presets leave a locked parameter alone. */
    bool isLocked() const { return locked; }
    void setLocked (bool);

    double getOrigin() const { return origin; }
    void setOrigin (double);

    /** Whether a slider's bar begins at the origin, and not at the minimum. */
    bool drawsFromOrigin = false;

    virtual void setUpSlider (juce::Slider&) {}

    /** An extra editor for the parameter's popup, or null. */
    virtual std::unique_ptr<juce::Component> createExpandedEditor() { return nullptr; }

    std::unique_ptr<juce::Component> createComponent() override;

    /** The slider's context menu: the options, and what can modulate the parameter. */
    virtual void showPopupMenu (ParameterSlider&);

    virtual void addOption (std::unique_ptr<ParameterOption> option) { options.add (std::move (option)); }
    void clearOptions() { options.clear(); }
    const juce::OwnedArray<ParameterOption>& getOptions() const { return options; }
    int getNumOptions() const { return options.size(); }

    /** The first option that has the current value or the current tag, or null. */
    ParameterOption* findCurrentOption() const;

    virtual juce::int64 getCurrentOptionTag() const { return currentOptionTag; }
    virtual void setCurrentOptionTag (juce::int64 tag) { currentOptionTag = tag; }

    virtual bool showsOptionsMenu() const { return optionsMenuShown && ! options.isEmpty(); }
    virtual void setShowsOptionsMenu (bool shouldShow) { optionsMenuShown = shouldShow; }

    /** The items get the ids after firstId. Returns the next id that is free. */
    int addOptionsToMenu (juce::PopupMenu&, int firstId) const;
    void handleOptionsMenuResult (int result, int firstId);
    void showOptionsMenu();

    /** The list form: `<parameter name="..." value="...">`, found again by the name and its suffix. */
    virtual std::unique_ptr<juce::XmlElement> createXml (const juce::String& nameSuffix, int flags) const;
    virtual void addToXml (juce::XmlElement& parent, int flags, const juce::String& nameSuffix) const;

    /** The stored value is taken without clamping. */
    virtual void readFromXml (const juce::XmlElement&, int flags, juce::UndoManager*, const juce::String& nameSuffix);

    /** The element itself, or the child of it, that holds this parameter in the list form. */
    const juce::XmlElement* findXmlFor (const juce::XmlElement&, const juce::String& nameSuffix) const;

    /** The object form: `<timeparameter name="time" value="...">`. */
    juce::String getStaticTypeName() const override { return "Parameter"; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

protected:
    /** Called with every new value, to store it and whatever is derived from it. */
    virtual void updateCurrentValue (double newValue);

    /** Called when a parameter that has this one among its dependants has changed. */
    virtual void updateModifierState() {}

    /** Sets a value that was read from a document, as a step of the open transaction if there is an undo manager. */
    void setStoredValue (double newValue, juce::UndoManager*);

    juce::String getCurrentOptionIcon() const;

    juce::String iconName;
    juce::Array<Parameter*> dependants;

private:
    // No first value equals this one, so the first setValue always goes through.
    static constexpr double neverSet = 345236256.12325346;

    bool isCurrent (const ParameterOption&) const;
    void chooseOption (ParameterOption&, ParameterSlider&);
    double clamp (double) const;

    std::atomic<double> value { neverSet };
    double valueBeforeChange = 0.0, origin = 0.0;
    bool clamping = true, undoable = true, locked = false, displayOnly = false, optionsMenuShown = true;
    juce::String unit, displayName;

    juce::OwnedArray<ParameterOption> options;
    juce::int64 currentOptionTag = ParameterOption::noTag;

    juce::WeakReference<ParamaterRecalculator> recalculator;
    juce::WeakReference<ParameterTextConverter> textConverter { this };
    juce::WeakReference<ParameterTextReader> textReader;
    juce::Array<Listener*> listeners;
    juce::Array<ParameterInteractionListener*> interactionListeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Parameter)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Parameter)
};

} // namespace vrnx
