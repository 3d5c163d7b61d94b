/*
 * Checks two costs on a ten-minute stereo file: restoring a saved state, against hashing the file,
 * and painting the waveform zoomed far in, against painting it whole. Both load the file and wait
 * for its peaks before any timing starts. The file is written once and shared by both.
 */
#include "Comparison.h"
#include "instrument/resources/AudioDataOverviewImage.h"
#include "instrument/views/VindleLoopGUI.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/QuenzaInstance.h"
#include "support/Scratch.h"
#include "ui/zoom/Zoomer.h"

#include <juce_cryptography/juce_cryptography.h>

#include <malloc.h>

namespace vrnx::test
{
namespace
{

constexpr int tenMinutes = 10 * 60 * 44100;

juce::File getLongFile()
{
    // Written by the first call; later calls return the same file.
    static const auto file = writeAudioFile (Scratch::file ("long.wav"), { tenMinutes, 2, 44100.0, 16 }, sine (220.0));
    return file;
}

void waitForPeaks (QuenzaInstance& instance)
{
    runUntil ([&] { return instance.scratcher.getAudioPart().getAudioDataPart()->getOverview()->isComplete(); });
}

/** No instance has the file open afterwards, so every restore starts from nothing. */
juce::MemoryBlock createStateWithLongFile()
{
    QuenzaInstance instance;
    instance.load (getLongFile());
    waitForPeaks (instance);
    return instance.save();
}

double bytesOnTheHeap()
{
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks and counted in hblkhd.
    return (double) (heap.uordblks + heap.hblkhd);
}

void restoringALongFileAgainstHashingIt (benchmark::State& state)
{
    const auto saved = createStateWithLongFile();

    const auto restore = [&]
    {
        QuenzaInstance instance;
        instance.prepare();

        // Taken after prepare, so that only what restoring adds is counted.
        const auto heapBefore = bytesOnTheHeap();
        const auto seconds = secondsFor ([&] { instance.restore (saved); });

        // Outside the timing, but before the heap is read again, so that the finished peaks are
        // part of bytesAdded.
        waitForPeaks (instance);
        state.counters["bytesAdded"] = bytesOnTheHeap() - heapBefore;
        return seconds;
    };

    // The file has been written by now, so the time covers reading and hashing it, not creating
    // it.
    const auto hash = [] { return secondsFor ([] { benchmark::DoNotOptimize (juce::MD5 (getLongFile())); }); };

    // With a mark of 1/20, a hash of 400 ms allows the restore 20 ms.
    compare (state, 1.0 / 20.0, restore, hash);

    // Two channels, with two peaks for each block. The window was there before.
    state.counters["bytesOfPeaks"] = 2.0 * 2.0 * sizeof (float) * tenMinutes / AudioDataOverviewImage::samplesPerBlock;
}

/** The waveform as the editor shows it at its first size. */
struct WaveformView
{
    WaveformView (Scratcher& scratcher, float zoom) : content (&scratcher.getAudioPart(), &scratcher.getLoop())
    {
        zoomer.setSize (canvas.getWidth(), canvas.getHeight());
        zoomer.setZoomed (&content.getZoomed(), false);
        deliverMessages();
        content.getZoomed().zoomBy (zoom, 1.0f, canvas.getWidth() / 2, 0, true);
        deliverMessages();
    }

    double paint()
    {
        // So that nothing comes out of a buffer.
        content.setSize (content.getWidth(), content.getHeight() - 1);
        content.getZoomed().updateLayout();

        juce::Graphics g (canvas);
        // Layout is done by now, and only the painting is timed.
        return secondsFor ([&] { zoomer.paintEntireComponent (g, true); });
    }

    juce::Image canvas { juce::Image::ARGB, 800, 528, true };
    VindleLoopGUI content;
    // Declared after content, a part of which it is given, so that it is destroyed first.
    Zoomer zoomer;
};

void paintingAtFullZoomAgainstNone (benchmark::State& state)
{
    QuenzaInstance instance;
    instance.load (getLongFile());
    waitForPeaks (instance);

    WaveformView zoomed (instance.scratcher, 1.0e9f), whole (instance.scratcher, 1.0f);
    compare (
        state, 2.0, [&] { return zoomed.paint(); }, [&] { return whole.paint(); });
    // Tells how far the zoom really went: a width of 800 pixels would give about 0.00003.
    state.counters["pixelsPerSample"] = (double) zoomed.content.getWidth() / tenMinutes;
}

BENCHMARK (restoringALongFileAgainstHashingIt)->UseManualTime()->Iterations (7)->Unit (benchmark::kMillisecond);
BENCHMARK (paintingAtFullZoomAgainstNone)->UseManualTime()->Iterations (300)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace vrnx::test
