#include "host/EditorWindow.h"
#include "host/StateDocument.h"
#include "hosted/HostedTest.h"
#include "support/Messages.h"
#include "support/NoOpenGL.h"
#include "support/Scratch.h"

#include <future>
#include <iostream>

namespace vrnx::test
{
namespace
{

constexpr int patienceMs = 60000;
constexpr int left = 1, right = 3, wheelUp = 4, wheelDown = 5;

// Places in an editor of 800 by 600.
const juce::Point<int> powerButton { 9, 9 }, undoButton { 350, 9 }, redoButton { 620, 9 }, waveform { 200, 300 },
    timeSlider { 400, 573 }, contentCorner { 797, 579 };

const juce::Point<int> settingsButton { 27, 9 }, settingsRow { 660, 122 }, savePresetButton { 250, 9 };
const juce::Point<int> markerHandle { 208, 562 };
const juce::Point<int> timeBar { 60, 573 };
constexpr auto markerColour = "#6C96C4", textFieldColour = "#504F4E", backgroundColour = "#292828";

// The panel of missing files over the middle of the editor: a row of its list, the bar that scrolls its page while the
// page is at the start, and two folder rows once it is at the end, to the right of where their names end.
const juce::Point<int> missingFileRow { 300, 230 }, pageScrollBar { 591, 240 }, lastFolderRow { 560, 340 },
    folderRowAbove { 560, 318 };
constexpr auto scrollBarColour = "#494847", folderRowColour = "#474646", chosenRowColour = "#5E7FA4";

/** Runs a shell command, and returns what it printed. */
juce::String run (const juce::String& command)
{
    juce::ChildProcess shell;
    EXPECT_TRUE (shell.start (juce::StringArray { "sh", "-c", command }));
    return shell.readAllProcessOutput();
}

/** Shell text that waits until a command succeeds. */
juce::String until (const juce::String& command)
{
    return "timeout 60 sh -c 'until " + command + "; do sleep 0.05; done' >/dev/null 2>&1; ";
}

/** More commands of xdotool may follow, to which the window is %1. */
juce::String findWindow (const juce::String& title)
{
    return "xdotool search --onlyvisible --name \"^" + title + "$\"";
}

/** Types the path into the name box of JUCE's chooser. One Return goes to the folder, and one takes the file. */
juce::String chooseFile (const juce::String& title, const juce::String& path)
{
    return until (findWindow (title)) + findWindow (title) + " windowactivate --sync mousemove --window %1 300 440; "
           + "xdotool click 1 type " + path.quoted() + "; xdotool key Return Return; ";
}

/** A user at an editor, whose mouse and keyboard are the display's. */
class Musician
{
public:
    Musician (host::HostedPlugin& toPlay, int screenX = 0) : plugin (toPlay)
    {
        window.setTopLeftPosition (screenX, 100);

        // The window manager places the window in its own time, and the plug-in then puts its own inside.
        EXPECT_TRUE (runUntil ([this] { return describeWindow ("-stats").contains ("IsViewable"); }, patienceMs));
        EXPECT_TRUE (runUntil ([this] { return showsEditor(); }, patienceMs));

        // It may move the window after showing it. Once the host has caught up, the window stays where it is.
        EXPECT_TRUE (runUntil ([this] { return toScreen ({}) == window.getContentComponent()->getScreenPosition(); },
                               patienceMs));

        // It gives a new window the focus in its own time too, and keys typed before then would go to another.
        EXPECT_TRUE (
            runUntil ([this] { return window.getPeer() != nullptr && window.getPeer()->isFocused(); }, patienceMs));
    }

    juce::String getSize() const
    {
        const auto* editor = window.getContentComponent();
        return juce::String (editor->getWidth()) + "x" + juce::String (editor->getHeight());
    }

    /** The place is found when the pointer moves, in case the window has moved since. */
    juce::String moveTo (juce::Point<int> place) const
    {
        return "xdotool mousemove --window " + getWindowId() + " " + juce::String (place.x) + " "
               + juce::String (place.y) + "; ";
    }

    juce::String click (juce::Point<int> place, int button = left, int times = 1) const
    {
        return moveTo (place) + "xdotool click --delay 0 --repeat " + juce::String (times) + " " + juce::String (button)
               + "; ";
    }

    /** A menu ignores clicks for a quarter of a second after it opens, and keys never. The menu is modal, so it takes
        the keys whichever of the plug-in's windows they reach. The pointer is moved off the menu, where it would pick
        out an item of its own, onto the editor: where the host's window has the focus, as a VST 2 host's has, the
        window under the pointer gets the keys.
    */
    juce::String pickFirstItem (juce::Point<int> besideTheMenu) const
    {
        return until (findWindow ("menu")) + moveTo (besideTheMenu) + "xdotool key Down Return; ";
    }

    juce::String drag (juce::Point<int> from, juce::Point<int> to) const
    {
        return moveTo (from) + "xdotool mousedown 1; " + moveTo (to) + "xdotool mouseup 1; ";
    }

    /** Acts beside the message loop, which a question holds up until it is answered; then waits for the outcome. */
    bool achieves (const juce::String& actions, const std::function<bool()>& outcome)
    {
        auto acting = std::async (std::launch::async, run, actions);
        runUntil ([&] { return acting.wait_for (std::chrono::seconds (0)) == std::future_status::ready; },
                  3 * patienceMs);

        return runUntil (outcome);
    }

    bool sees (const juce::String& colour, juce::Point<int> place) const
    {
        const auto onScreen = toScreen (place);
        const auto pixel = "1x1+" + juce::String (onScreen.x) + "+" + juce::String (onScreen.y);

        return run ("import -silent -window root -crop " + pixel + " -depth 8 txt:-").contains (colour);
    }

    host::StateDocument getState() const { return host::StateDocument (plugin.getState()); }
    bool isBypassed() const { return getState().getRoot().getBoolAttribute ("bypassed"); }
    double getMarker() const { return getState().getScratcher().getDoubleAttribute ("startpos"); }
    bool hasMarkerAt (double position) const { return std::abs (getMarker() - position) < 0.005; }

    double getTime() const
    {
        return getState().getScratcher().getChildByName ("timeparameter")->getDoubleAttribute ("value");
    }

private:
    juce::Point<int> toScreen (juce::Point<int> place) const
    {
        const auto stats = describeWindow ("-stats");
        const auto read = [&] (const char* label)
        { return stats.fromFirstOccurrenceOf (label, false, false).getIntValue(); };

        return place.translated (read ("Absolute upper-left X:"), read ("Absolute upper-left Y:"));
    }

    /** Whether the plug-in's window is on screen inside the host's. A VST 3 host maps it in its own time, once it has
        seen it, and clicks made before then go to the host. JUCE marks each window it makes as one to embed, which
        the host's own windows inside this one are not.
    */
    bool showsEditor() const
    {
        for (const auto& line : juce::StringArray::fromLines (describeWindow ("-tree")))
        {
            const auto id = line.trim().upToFirstOccurrenceOf (" ", false, false);

            if (id.startsWith ("0x") && line.contains (" " + getSize() + "+")
                && run ("xprop -id " + id + " _XEMBED_INFO").contains ("=")
                && run ("xwininfo -stats -id " + id).contains ("IsViewable"))
                return true;
        }

        return false;
    }

    juce::String describeWindow (const juce::String& aspect) const
    {
        return run ("xwininfo " + aspect + " -id " + getWindowId());
    }

    juce::String getWindowId() const { return juce::String ((juce::pointer_sized_int) window.getWindowHandle()); }

    host::HostedPlugin& plugin;
    host::EditorWindow window { plugin };
};

struct RealMouseTest : HostedTest,
                       NoOpenGL
{
    void SetUp() override
    {
#if JUCE_WINDOWS
        GTEST_SKIP() << "The mouse is moved by xdotool, which a Windows program cannot run.";
#endif
    }
};

using WithARealMouse = RealMouseTest;
INSTANTIATE_TEST_SUITE_P (Hosted,
                          WithARealMouse,
                          testing::Values (Interface::vst2, Interface::vst3),
                          testing::PrintToStringParamName());

TEST_P (WithARealMouse, AMusicianLoadsAndShapesASampleWithoutOpenGL)
{
    const auto path = writeTones().getFullPathName();
    const auto plugin = load();
    plugin->prepare (sampleRate, blockSize);
    Musician user (*plugin);

    const auto chooseSample = user.click (waveform, right) + user.pickFirstItem (waveform.translated (-100, 0))
                              + chooseFile ("open audio file", path);
    ASSERT_TRUE (user.achieves (chooseSample, [&] { return user.getState().getSamplePath() == path; }));

    // The marker starts at the very edge, under the border that resizes the view.
    ASSERT_TRUE (user.achieves (user.drag ({ 2, 300 }, { 602, 300 }), [&] { return user.hasMarkerAt (0.75); }));
    ASSERT_TRUE (user.achieves (user.click (waveform, left, 2), [&] { return user.hasMarkerAt (0.25); }));
    EXPECT_TRUE (runUntil ([&] { return user.sees (markerColour, markerHandle); }, patienceMs));
    EXPECT_GT (getPeak (sweep (*plugin)), 0.4f);

    const auto firstTime = user.getTime();
    ASSERT_TRUE (user.achieves (user.click (timeSlider, wheelUp), [&] { return user.getTime() > firstTime; }));
    ASSERT_TRUE (user.achieves (user.click (undoButton), [&] { return user.getTime() == firstTime; }));
    ASSERT_TRUE (user.achieves (user.click (redoButton), [&] { return user.getTime() > firstTime; }));

    ASSERT_TRUE (
        user.achieves (user.click (timeSlider, left, 2), [&] { return user.sees (textFieldColour, timeBar); }));
    ASSERT_TRUE (
        user.achieves ("xdotool key 0 period 3 Return", [&] { return std::abs (user.getTime() - 0.3) < 1e-6; }));

    ASSERT_TRUE (user.achieves (user.click (powerButton), [&] { return user.isBypassed(); }));
}

TEST_P (WithARealMouse, TwoEditorsWorkSideBySideAndKeepTheirSizes)
{
    const auto first = load(), second = load();
    auto atFirst = std::make_unique<Musician> (*first);
    Musician atSecond (*second, 800);

    // A host shows no resize corner, but the view's own border still resizes it.
    ASSERT_TRUE (atFirst->achieves (atFirst->drag (contentCorner, contentCorner.translated (-300, -200)),
                                    [&] { return atFirst->getSize() == "500x400"; }));
    ASSERT_TRUE (atFirst->achieves (atFirst->click (powerButton), [&] { return atFirst->isBypassed(); }));
    EXPECT_FALSE (atSecond.isBypassed());
    atFirst.reset();

    ASSERT_TRUE (atSecond.achieves (atSecond.click (powerButton), [&] { return atSecond.isBypassed(); }));
    EXPECT_EQ (atSecond.getSize(), "800x600");
    EXPECT_EQ (Musician (*first).getSize(), "500x400");
}

// A close-and-reopen cycle. A check before a release runs it for longer, with VRNX_REOPEN_ROUNDS, on a busy machine.
TEST_P (WithARealMouse, TheEditorReopensAtTheSizeThatWasStoredAndKeepsIt)
{
    const auto plugin = load();
    auto state = host::StateDocument (plugin->getState());
    state.getRoot().setAttribute ("guiw", 640);
    state.getRoot().setAttribute ("guih", 480);
    plugin->setState (state.toBlock());

    const auto getStoredSize = [&]
    {
        const host::StateDocument stored (plugin->getState());
        return stored.getRoot().getStringAttribute ("guiw") + "x" + stored.getRoot().getStringAttribute ("guih");
    };

    const auto rounds =
        juce::jmax (2, juce::SystemStats::getEnvironmentVariable ("VRNX_REOPEN_ROUNDS", {}).getIntValue());
    int atStoredSize = 0;

    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE (round);
        {
            const Musician user (*plugin);
            EXPECT_EQ (user.getSize(), "640x480");
            atStoredSize += user.getSize() == "640x480" ? 1 : 0;
        }

        ASSERT_EQ (getStoredSize(), "640x480");
    }

    std::cout << atStoredSize << " of " << rounds << " reopened at the stored size" << std::endl;
}

TEST_P (WithARealMouse, ANameTypedAsSoonAsTheSaveDialogOpensNamesThePreset)
{
    const auto plugin = load();
    Musician user (*plugin);
    const auto preset = Scratch::file ("home/.config/VRNX/Quenza/presets/typed at once.xml");

    // Keys typed before the window manager has given the dialog the focus would go to the editor.
    const auto saveByTyping = user.click (savePresetButton)
                              + until ("xdotool getactivewindow getwindowname | grep -qx \"save preset\"")
                              + "xdotool type 'typed at once'; xdotool key Return; ";
    ASSERT_TRUE (user.achieves (saveByTyping, [&] { return preset.existsAsFile(); }));
}

TEST_P (WithARealMouse, AnEditorClosedWithItsValueBoxOpenOpensAgain)
{
    const auto plugin = load();
    plugin->prepare (sampleRate, blockSize);

    {
        Musician user (*plugin);
        ASSERT_TRUE (
            user.achieves (user.click (timeSlider, left, 2), [&] { return user.sees (textFieldColour, timeBar); }));
    }

    Musician user (*plugin);
    ASSERT_TRUE (user.achieves (user.click (powerButton), [&] { return user.isBypassed(); }));
}

// The box is opened after a click on a button, to which JUCE gives the keyboard back when the window regains the focus.
TEST_P (WithARealMouse, TypedValuesReachTheBoxThatIsOpen)
{
    const auto plugin = load();
    Musician user (*plugin);

    ASSERT_TRUE (
        user.achieves (user.click (settingsButton), [&] { return ! user.sees (backgroundColour, settingsRow); }));
    ASSERT_TRUE (
        user.achieves (user.click (settingsButton), [&] { return user.sees (backgroundColour, settingsRow); }));
    ASSERT_TRUE (
        user.achieves (user.click (timeSlider, left, 2), [&] { return user.sees (textFieldColour, timeBar); }));
    ASSERT_TRUE (
        user.achieves ("xdotool key 0 period 3 Return", [&] { return std::abs (user.getTime() - 0.3) < 1e-6; }));
}

// A project of several instances whose samples have gone: their files fill the list, and the folders are below it.
TEST_P (WithARealMouse, TheWheelOverTheMissingFilesBringsTheLastFolderIntoReach)
{
    constexpr int instancesOfAProject = 8, notchesToTheEnd = 10;
    juce::XmlElement folders ("paths");

    for (const auto* name : { "first", "last" })
        folders.createNewChildElement ("path")->setAttribute ("path", Scratch::file (name).getFullPathName());

    ASSERT_TRUE (folders.writeTo (Scratch::file ("common/VRNX/path.xml")));
    std::vector<std::unique_ptr<host::HostedPlugin>> instances;

    for (int i = 0; i < instancesOfAProject; ++i)
        instances.push_back (loadWithSample (Scratch::file ("moved " + juce::String (i) + ".wav")));

    Musician user (*instances.front());

    // With a folder's row above it, the row is the second and last.
    const auto showsFolderRows = [&] (const char* colourOfTheLast)
    { return user.sees (colourOfTheLast, lastFolderRow) && user.sees (folderRowColour, folderRowAbove); };

    // The panel is shown in the editor's own time, and a wheel turned before then would reach the waveform below.
    ASSERT_TRUE (runUntil ([&] { return user.sees (scrollBarColour, pageScrollBar); }, patienceMs));
    ASSERT_TRUE (user.achieves (user.click (missingFileRow, wheelDown, notchesToTheEnd),
                                [&] { return showsFolderRows (folderRowColour); }));
    ASSERT_TRUE (user.achieves (user.click (lastFolderRow), [&] { return showsFolderRows (chosenRowColour); }));
}

} // namespace
} // namespace vrnx::test
