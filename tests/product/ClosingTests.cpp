/*
 * Closes the editor, or deletes the whole instance, in the middle of something the user is doing,
 * and checks that no window or modal component stays behind. A table lists the activities, and
 * both tests run once for each entry, mostly started by mouse events sent through the editor's
 * peer. An activity that asks a question does not return until it is over, so the closing call is
 * queued beforehand and arrives in the question's message loop. For the others it is made directly
 * once they have begun.
 */
#include "instrument/views/FolvyFileDialog.h"
#include "instrument/views/MarkerGUI.h"
#include "parameters/views/ParameterPopup.h"
#include "parameters/views/ParameterSlider.h"
#include "support/AudioFiles.h"
#include "support/Buttons.h"
#include "support/JuceHold.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/NoOpenGL.h"
#include "support/QuenzaInstance.h"
#include "support/Scratch.h"

namespace vrnx::test
{
namespace
{

/** An instance with its editor on the desktop. Nobody answers its questions, so they really open. */
struct ShownInstance : QuenzaInstance
{
    ShownInstance()
    {
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
    }

    ~ShownInstance() { closeEditor(); }

    // Also runs from the destructor, when the editor may be gone already. The processor has to
    // hear of the deletion first, so that it drops its pointer to the editor.
    void closeEditor()
    {
        if (editor != nullptr)
            frame->editorBeingDeleted (editor.get());

        editor.reset();
    }

    /** Sends the event the whole way through JUCE, which then has calls of its own to return from. */
    void pointAt (juce::Point<int> position, int buttons)
    {
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position.toFloat(),
                                             juce::ModifierKeys (buttons), 0.0f, 0.0f, juce::Time::currentTimeMillis());
    }

    juce::Point<int> middleOf (const juce::Component& part) const
    {
        return editor->getLocalPoint (&part, part.getLocalBounds().getCentre());
    }

    void clickOn (const juce::Component& part, int button = leftButton)
    {
        const auto position = middleOf (part);

        for (const auto buttons : { 0, button, 0 })
            pointAt (position, buttons);
    }

    // Moves 30 pixels away with the button down and sends no release, so the drag is still going
    // on when the editor closes.
    void startDragging (const juce::Component& part)
    {
        const auto position = middleOf (part);

        pointAt (position, 0);
        pointAt (position, leftButton);
        pointAt (position.translated (30, 30), leftButton);
    }

    juce::Button& button (const juce::String& name) const { return findButton (*editor, name); }

    std::unique_ptr<juce::AudioProcessorEditor> editor { frame->createEditorIfNeeded() };
};

juce::File writeSample (int numSamples = 1000)
{
    return writeAudioFile (Scratch::file ("sample.wav"), { numSamples }, ramp (numSamples));
}

// The editor is on the desktop too, so 0 means that it has gone along with whatever it opened.
int countShowingWindows()
{
    auto& desktop = juce::Desktop::getInstance();
    int count = 0;

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        count += desktop.getComponent (i)->isVisible() ? 1 : 0;

    return count;
}

struct Activity
{
    const char* name;

    /** A question keeps this from returning. */
    void (*begin) (ShownInstance&);
    bool isQuestion = false;
};

// GoogleTest builds the test names from this text, so the names in the table must be unique and
// made of letters, digits or underscores.
void PrintTo (const Activity& activity, std::ostream* stream)
{
    *stream << activity.name;
}

const Activity activities[] {
    { "SampleMenu", [] (ShownInstance& open) { open.clickOn (*open.editor, rightButton); }, true },
    { "PresetMenu",
      [] (ShownInstance& open) { open.clickOn (open.button (open.product.getPresetList()->getCurrentPresetName())); },
      true },
    { "ChooserToOpen", [] (ShownInstance& open) { open.clickOn (open.button ("load")); }, true },
    { "ChooserToSave", [] (ShownInstance& open) { open.clickOn (open.button ("save")); }, true },
    { "Confirmation", [] (ShownInstance& open) { open.clickOn (open.button ("clear")); }, true },
    { "Settings", [] (ShownInstance& open) { open.clickOn (open.button ("gear")); } },
    { "MarkerDrag", [] (ShownInstance& open) { open.startDragging (*findInside<MarkerGUI> (*open.editor)); } },
    { "SliderDrag", [] (ShownInstance& open) { open.startDragging (*findInside<ParameterSlider> (*open.editor)); } },
    { "PresetDrag", [] (ShownInstance& open) { open.startDragging (open.button ("snapshot")); } },
    { "Overview", [] (ShownInstance& open) { open.load (writeSample (2000000)); } },
    { "Popup",
      [] (ShownInstance& open) {
          ParameterPopup::show (open.scratcher.getTimeParameter(), *findInside<ParameterSlider> (*open.editor), true);
      } },
    { "MissingFiles",
      [] (ShownInstance& open)
      {
          open.load (Scratch::file ("gone.wav"));
          // The dialog need not be there when load returns, so messages run until it is.
          EXPECT_TRUE (runUntil ([&] { return findInside<FolvyFileDialog> (*open.editor) != nullptr; }));
      } },
};

/** Stands for a host whose messages arrive in the plug-in's loops, as they do on Windows. */
struct ClosingMidway : testing::TestWithParam<Activity>,
                       NoOpenGL
{
    void interruptWith (const std::function<void()>& hostsCall)
    {
        // Has to be queued before begin, which returns only when the question is over.
        if (GetParam().isQuestion)
            juce::MessageManager::callAsync (hostsCall);

        GetParam().begin (*instance);

        if (! GetParam().isQuestion)
            hostsCall();

        // Checked before messages are delivered here: had begin returned without asking, the call
        // would still be queued and the editor still open.
        ASSERT_TRUE (instance == nullptr || instance->editor == nullptr) << "No question was asked.";
        deliverMessages();
        EXPECT_TRUE (runUntil ([] { return countShowingWindows() == 0; }));
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    }

    std::unique_ptr<ShownInstance> instance = std::make_unique<ShownInstance>();
};

TEST_P (ClosingMidway, TheEditorGoesAndLeavesNothingOpen)
{
    interruptWith ([this] { instance->closeEditor(); });
}

TEST_P (ClosingMidway, TheLastInstanceGoesAndTheNextOneWorks)
{
    interruptWith (
        [this]
        {
            instance.reset();

            // As its wrapper would. A question must have kept JUCE from shutting down under it.
            if (GetParam().isQuestion)
                getTestsHoldOnJuce().reset();
        });

    // After a question the hold is already gone and this does nothing. In the other cases it
    // lasted until now, as interruptWith still delivers messages after the call. The new hold then
    // starts JUCE again for the next instance.
    getTestsHoldOnJuce().reset();
    getTestsHoldOnJuce().emplace();
    EXPECT_FALSE (QuenzaInstance().save().isEmpty());
}

INSTANTIATE_TEST_SUITE_P (Editor, ClosingMidway, testing::ValuesIn (activities), testing::PrintToStringParamName());

} // namespace
} // namespace vrnx::test
