#include "frame/Translate.h"
#include "instrument/resources/FolvyFileList.h"
#include "instrument/views/VindleLoopGUI.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "support/AudioFiles.h"
#include "support/EditorStandIn.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Printing.h"
#include "support/Scratch.h"
#include "support/ScriptedUser.h"
#include "ui/layout/LayoutSlotProvider.h"
#include "ui/look/VindleLook.h"
#include "ui/zoom/ZoomerViewPort.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace vrnx::test
{
namespace
{

// EditorStandIn is the first base and so is already built when LayoutSlotProvider receives *this.
struct Window : EditorStandIn,
                LayoutSlotProvider
{
    explicit Window (LayoutStore& layouts) : LayoutSlotProvider (layouts, *this) {}
};

/** A waveform of 1000 by 220 under its navigator, with one marker. */
struct WaveformView : testing::Test,
                      LoopListener
{
    WaveformView()
    {
        loop.addMarker (&marker);
        loop.addListener (this);

        // 220 for the waveform and 18 for the navigator above it.
        window.setSize (1000, 238);
        window.addAndMakeVisible (port);
        port.setBounds (window.getLocalBounds());
        port.setZoomed (&view->getZoomed(), false);
    }

    void loopRangeChosen (double, double) override {}
    // The loop only reports the chosen position; moving the marker is left to the listener.
    void loopPositionChosen (double position) override { marker.setPosition (position, true); }

    AudioPartGUI& partView() { return dynamic_cast<AudioPartGUI&> (*view->getChildComponent (0)); }

    static juce::File writeSample (const juce::String& name, int numSamples = 44100)
    {
        return writeAudioFile (Scratch::file (name), { numSamples, 1 }, constant (0.5f));
    }

    // A fatal assertion leaves only this function, so after a timeout the calling test carries on.
    void load (const juce::File& file)
    {
        part->setFile (file, true, true);
        ASSERT_TRUE (runUntil ([&] { return part->getAudioDataPart()->getOverview()->isComplete(); }, 120000));
        deliverMessages();
    }

    // y counts from the top of the waveform, below the navigator. Each call paints the whole port
    // into a new picture.
    juce::Colour colourAt (int x, int y)
    {
        return port.createComponentSnapshot (port.getLocalBounds()).getPixelAt (x, sizes::unit + y);
    }

    // The samples have a level of 0.5, so in a single row of 220 the wave reaches from the middle
    // at 110 to about 55, and a y of 80 lies inside it.
    bool showsWaveAt (int x, int y = 80) { return colourAt (x, y).getBrightness() > 0.7f; }

    /** The least processor time that it takes to paint the waveform afresh. */
    std::clock_t measurePainting()
    {
        // Other work can only make a run longer, so the shortest of five comes closest to the true
        // cost.
        auto least = std::numeric_limits<std::clock_t>::max();

        for (int run = 0; run < 5; ++run)
        {
            partView().getChildComponent (0)->resized();

            const auto start = std::clock();
            colourAt (0, 0);
            least = std::min (least, std::clock() - start);
        }

        return least;
    }

    /** Sends the event the way that the system does, so that JUCE itself finds the component under it. */
    void pointAt (int x, int buttons)
    {
        // The window has a peer only once it is on the desktop, so addToDesktop() has to come
        // before this.
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, { (float) x, 100.0f },
                                            juce::ModifierKeys (buttons), 0.0f, 0.0f, juce::Time::currentTimeMillis());
    }

    // Members are destroyed in reverse order. The view goes before the port, the loop and the part
    // that it uses, the window before its layouts, and the look outlasts them all.
    VindleLook::Ptr look = VindleLook::getInstance();
    ScriptedUser user;
    std::unique_ptr<AudioPart> part = std::make_unique<AudioPart> (true);
    Marker marker;
    Loop loop;

    LayoutStore layouts;
    Window window { layouts };
    ZoomerViewPort port;
    std::unique_ptr<VindleLoopGUI> view = std::make_unique<VindleLoopGUI> (part.get(), &loop);
};

TEST_F (WaveformView, TheZoomLimitFollowsTheSampleAndTheView)
{
    load (writeSample ("long.wav", 44100));
    // The limit is five pixels per sample: 44100 * 5 / 1000 = 220.5.
    EXPECT_DOUBLE_EQ (view->getZoomed().getMaxZoomX(), 220.5);

    view->getZoomed().zoomBy (1000, 1000, 500, 0, true);
    const auto position = view->getX();

    port.setSize (2000, 238);
    // The full width of 44100 * 5 stays the same when the port becomes wider, and so does the left
    // edge.
    EXPECT_EQ (view->getBounds(), juce::Rectangle<int> (position, 0, 220500, 220));

    load (writeSample ("short.wav", 100));
    // 100 samples would need only 500 pixels, so the view falls back to the width of the port.
    EXPECT_EQ (view->getBounds(), juce::Rectangle<int> (2000, 220));
}

TEST_F (WaveformView, ChannelsLieInRowsAndTheHintReturnsWhenTheSampleIsUnloaded)
{
    Translate::getInstance()->setTable (juce::JSON::parse (R"({ "default": { "13": "MMMMMMMM" } })"));

    const auto showsHint = [&]
    {
        // A strip round the middle of the view, at 500 by 110. The text of eight wide letters is
        // sure to leave ink in it.
        const auto picture = view->createComponentSnapshot ({ 480, 105, 40, 10 });
        auto hasInk = false;

        for (int x = 0; x < picture.getWidth(); ++x)
            hasInk = hasInk || ! picture.getPixelAt (x, 5).isTransparent();

        return hasInk && colourAt (500, 30).isTransparent();
    };

    EXPECT_TRUE (showsHint());

    load (writeAudioFile (Scratch::file ("stereo.wav"), { 44100, 2 },
                          [] (int channel, int) { return channel == 0 ? 0.5f : -0.5f; }));

    // Each channel has a row of 110, with zero at 55 and 165. The left channel is positive and
    // fills pixels above its line, the right one is negative and fills pixels below. The two
    // checks that follow look at the opposite sides.
    EXPECT_TRUE (showsWaveAt (500, 50) && showsWaveAt (500, 170));
    EXPECT_EQ (colourAt (500, 70), colours::darkGrey);
    EXPECT_EQ (colourAt (500, 150), colours::darkGrey);

    part->setFile ({}, true, true);
    deliverMessages();
    EXPECT_TRUE (showsHint());

    load (writeSample ("last.wav"));
    // The view outlives its part here and has to go back to the hint.
    part.reset();
    EXPECT_TRUE (showsHint());
}

TEST_F (WaveformView, ARightClickWithoutMovementLoadsASampleAsOneUndoStep)
{
    user.menuChoice = "load sample";
    user.fileChoice = writeSample ("chosen.wav");

    click (partView(), { 50, 50 }, leftButton);
    // Moving by a single pixel makes this a drag, so no menu may open.
    drag (partView(), { 50, 50 }, { 51, 50 }, rightButton);
    EXPECT_EQ (user.numQuestions, 0);

    click (partView(), { 50, 50 }, rightButton);
    EXPECT_EQ (part->getDataFile(), user.fileChoice);
    EXPECT_EQ (window.history.getUndoDescription(), "load sample");
    EXPECT_TRUE (runUntil ([&] { return showsWaveAt (990); }));

    window.history.undo();
    EXPECT_FALSE (part->hasData());

    // An empty file is what a cancelled chooser gives. It must not leave a step in the history.
    user.fileChoice = juce::File();
    click (partView(), { 50, 50 }, rightButton);
    EXPECT_FALSE (window.history.canUndo());
}

TEST_F (WaveformView, MayBeClosedWhileItsMenuOrItsChooserIsOpen)
{
    user.menuChoice = "load sample";
    user.fileChoice = writeSample ("chosen.wav");

    // The first question is the menu, the second the file chooser. The view is deleted while the
    // question is open, so the code that continues after the answer must not touch it. If it goes
    // during the menu, the chooser must not appear at all.
    for (const auto fatalQuestion : { 1, 2 })
    {
        auto doomed = std::make_unique<AudioPartGUI> (part.get());
        auto numAsked = 0;

        user.whileAsked = [&]
        {
            if (++numAsked == fatalQuestion)
                doomed.reset();
        };

        doomed->mouseUp (mouseEvent (*doomed, {}, rightButton));
        EXPECT_EQ (numAsked, fatalQuestion);
        EXPECT_FALSE (part->hasData());
    }
}

TEST_F (WaveformView, ADropLoadsTheFirstReadableFile)
{
    auto& dragged = *TromvekTreeItemDragAndDropComponent::getClearedInstance();

    // The text file comes first and must be skipped; of the two samples the earlier one is taken.
    dragged.addFile (Scratch::file ("notes.txt"));
    EXPECT_FALSE (partView().isInterestedInObject (dragged));

    dragged.addFile (writeSample ("second.wav"));
    dragged.addFile (writeSample ("third.wav"));
    EXPECT_TRUE (partView().isInterestedInObject (dragged));

    partView().objectDropped (0, 0, dragged);
    EXPECT_EQ (part->getDataFile(), Scratch::file ("second.wav"));
    EXPECT_EQ (window.history.getUndoDescription(), "load sample");
}

#if ! JUCE_WINDOWS
TEST_F (WaveformView, APipeIsNeitherDroppedNorChosenNorFoundForAMissingFile)
{
    // Opened, a pipe would hold up the editor until something writes to it.
    const auto pipe = Scratch::file ("pipes/gone.wav");
    ASSERT_TRUE (pipe.getParentDirectory().createDirectory());
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    auto& dragged = *TromvekTreeItemDragAndDropComponent::getClearedInstance();
    dragged.addFile (pipe);
    partView().objectDropped (0, 0, dragged);
    EXPECT_FALSE (part->hasData());

    user.menuChoice = "load sample";
    user.fileChoice = pipe;
    click (partView(), { 50, 50 }, rightButton);
    EXPECT_FALSE (part->hasData());

    part->setFile (Scratch::file ("gone.wav"), true, true);
    ASSERT_EQ (FolvyFileList::getInstance()->getNumFiles(), 1);
    juce::FileSearchPath folders;
    folders.add (pipe.getParentDirectory());
    // The folder holds an entry with the very name that is missing, but it is a pipe and must not
    // be accepted as the file.
    FolvyFileList::getInstance()->search (folders, false);
    FolvyFileList::getInstance()->applyAll();
    EXPECT_FALSE (part->hasData());
    EXPECT_FALSE (window.history.canUndo());
}
#endif

TEST_F (WaveformView, AMissingFileBringsUpAPanelThatStaysThroughFurtherChanges)
{
    part->setFile (Scratch::file ("gone.wav"), true, true);
    deliverMessages();
    EXPECT_EQ (window.getModalKey(), FolvyFileList::getInstance());

    // A second change must neither close the panel nor put another in its place.
    part->sendSynchronousChangeMessage();
    EXPECT_EQ (window.getModalKey(), FolvyFileList::getInstance());
}

TEST_F (WaveformView, TheEndOfTenMinutesAtFullZoomIsPaintedAsCheaplyAsTheWholeAndCanBeClickedToThePixel)
{
    // 26,460,000 samples make a view 132,300,000 pixels wide. At that size a float moves in steps
    // of 8 pixels, so positions have to be worked out in double.
    constexpr auto numSamples = 600 * 44100;
    constexpr auto width = 5 * numSamples;

    // Only the last thousandth goes below zero.
    load (writeAudioFile (Scratch::file ("ten minutes.wav"), { numSamples, 1, 44100.0, 8 },
                          [] (int, int position) { return position < numSamples - numSamples / 1000 ? 0.5f : -0.5f; }));

    [[maybe_unused]] const auto costOfTheWhole = measurePainting();

    // Both calls ask for far too much and are held at the limits: the greatest zoom, and the end
    // of the content at the right edge of the port.
    view->getZoomed().zoomBy (1.0e9, 1, 0, 0, true);
    view->getZoomed().moveContentTo ({ -width, 0 });
    ASSERT_EQ (view->getBounds(), juce::Rectangle<int> (1000 - width, 0, width, 220));

    // The negative part covers the last 132,300 pixels, so the visible 1000 show wave below the
    // middle only.
    EXPECT_TRUE (showsWaveAt (0, 140) && showsWaveAt (999, 140) && ! showsWaveAt (500, 80));

#if ! JUCE_WINDOWS // There std::clock also counts the time that other processes take.
    EXPECT_LE (measurePainting(), 2 * costOfTheWhole);
#endif

    window.addToDesktop (0);
    window.setVisible (true);

    for (int x = 301; x < 340; x += 3)
    {
        // A move without buttons, then two presses with their releases: a double click.
        for (const auto buttons : { 0, leftButton, 0, leftButton, 0 })
            pointAt (x, buttons);

        EXPECT_NEAR (marker.getPosition() * width, width - 1000 + x, 0.01);
    }
}

} // namespace
} // namespace vrnx::test
