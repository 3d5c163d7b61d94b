/*
 * Checks how an audio file's waveform is painted, and how its peaks are cached beside it in a file
 * with the extension wpk. A typical test writes a scratch file, waits until an overview has its
 * peaks, paints it into an image and reads levels back from the pixels of one column. The file, a
 * planted cache and samples in memory get different levels, so the painting tells which of them
 * was read. Peaks are computed in the background, so the tests wait for completion first, except
 * the last one, which paints meanwhile.
 */
#include "instrument/resources/AudioDataOverviewImage.h"
#include "instrument/resources/AudioFileAccess.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Scratch.h"

namespace vrnx::test
{
namespace
{

constexpr int width = 100, height = 200;

/** How far the painted waveform reaches up and down in a column, as levels. */
juce::Range<float> paintedAt (const AudioDataOverviewImage& overview, int column, double start = 0.0, double end = 1.0)
{
    juce::Image image (juce::Image::ARGB, width, height, true);

    {
        juce::Graphics g (image);
        overview.paint (g, 0, 0, width, height, start, end, 0);
    }

    // A default range is 0 to 0 and a union can just extend it, so zero is part of the result. A
    // constant 0.5 therefore reads as 0 to 0.5, and an unpainted column as empty.
    juce::Range<float> levels;

    // A row stands for the level at its centre: row 0 for 0.995, row 49 for 0.505, row 199 for
    // -0.995. The tolerance of 0.02 in reaches is thus two rows.
    for (int y = 0; y < height; ++y)
        if (image.getPixelAt (column, y).getAlpha() > 200)
            levels = levels.getUnionWith (1.0f - 2.0f * ((float) y + 0.5f) / height);

    return levels;
}

testing::AssertionResult reaches (juce::Range<float> painted, float lowest, float highest)
{
    return testing::AssertionResult (std::abs (painted.getStart() - lowest) < 0.02f
                                     && std::abs (painted.getEnd() - highest) < 0.02f)
           << "painted from " << painted.getStart() << " to " << painted.getEnd();
}

/** Computes the peaks of a file, and returns what the first column shows. Any cache has been written by then. */
juce::Range<float> summarise (const juce::File& file)
{
    const AudioDataOverviewImage overview (file, nullptr);
    EXPECT_TRUE (runUntil ([&] { return overview.isComplete(); }));
    return paintedAt (overview, 0);
}

juce::File cacheOf (const juce::File& file)
{
    // The extension is replaced, not appended, so beat.wav and beat.aiff compete for one beat.wpk.
    return file.withFileExtension ("wpk");
}

TEST (Overviews, TheCacheHoldsTheMinimumAndMaximumOfEveryBlock)
{
    const auto file = writeAudioFile (Scratch::file ("a.wav"), { 1000, 2 }, ramp (1000));
    summarise (file);

    const auto peaks = readAudioFile (cacheOf (file));
    // A block is 256 samples and stores its minimum, then its maximum. 1000 samples give three
    // full blocks and one of 232, so eight values. The second block covers samples 256 to 511 of
    // the ramp, hence 0.256 and 0.511.
    const float expected[] = { 0.0f, 0.255f, 0.256f, 0.511f, 0.512f, 0.767f, 0.768f, 0.999f };
    ASSERT_EQ (peaks.getNumSamples(), 8);

    for (int i = 0; i < 8; ++i)
    {
        EXPECT_NEAR (peaks.getSample (0, i), expected[i], 1e-4);
        // The second channel is the ramp negated, which swaps the pair: its first minimum is
        // -0.255, found at index 0 ^ 1.
        EXPECT_NEAR (peaks.getSample (1, i), -expected[i ^ 1], 1e-4);
    }
}

TEST (Overviews, TheLastSampleOfAVeryLongSourceHasItsOwnBlock)
{
    // In single precision this length rounds down to a whole number of blocks.
    juce::AudioSampleBuffer samples (1, (1 << 24) + 1);
    samples.clear();
    // Index 16777216 is 65536 times 256, so this sample is alone in the block after those. A block
    // count that was rounded down would lose its 0.5.
    samples.setSample (0, 1 << 24, 0.5f);

    const AudioDataOverviewImage overview (juce::File(), &samples);
    ASSERT_TRUE (runUntil ([&] { return overview.isComplete(); }));
    EXPECT_TRUE (reaches (paintedAt (overview, width - 1, 0.5, 1.0), 0.0f, 0.5f));
}

/** Peaks of a constant level, as a cache would hold them, and recording the source as given. */
void plantCache (const juce::File& source, int numPeaks, const juce::String& record, size_t bytesMissing = 0)
{
    juce::AudioSampleBuffer peaks (1, numPeaks);
    juce::FloatVectorOperations::fill (peaks.getWritePointer (0), 0.25f, numPeaks);

    const juce::MemoryBlock recorded (record.toRawUTF8(), record.getNumBytesAsUTF8());
    ASSERT_TRUE (audiofiles::writeWav (cacheOf (source), peaks, 44100.0, 16, "srcf", recorded));

    juce::MemoryBlock bytes;
    cacheOf (source).loadFileAsData (bytes);
    cacheOf (source).replaceWithData (bytes.getData(), bytes.getSize() - bytesMissing);
}

/** A WAV file, written under the cache's name. */
void plantWav (const juce::File& source, const AudioFileShape& shape)
{
    const auto wav = writeAudioFile (Scratch::file ("planted.wav"), shape, constant (0.25f));
    ASSERT_TRUE (wav.moveFileTo (cacheOf (source)));
}

juce::String recordOf (const juce::File& source)
{
    return juce::String (source.getSize()) + " " + juce::String (source.getLastModificationTime().toMilliseconds());
}

TEST (Overviews, ACacheIsUsedOnlyIfItRecordsItsSourceIsWholeAndHasTheRightLength)
{
    const auto file = writeAudioFile (Scratch::file ("a.wav"), { 256000, 1 }, constant (0.5f));

    // 256000 samples are 1000 blocks, hence 2000 values. The planted peaks say 0.25 and the source
    // 0.5, so 0.25 shows that the cache was read and 0.5 that it was refused.
    plantCache (file, 2000, recordOf (file));
    EXPECT_TRUE (reaches (summarise (file), 0.0f, 0.25f));

    // The last two are of another file, or of this one before it was changed, and the third of an older program.
    const std::function<void()> damages[] = {
        [&] { plantCache (file, 1998, recordOf (file)); },
        [&] { plantCache (file, 2000, recordOf (file), 1000); },
        [&] {
            plantWav (file, { 2000, 1, 44100.0, 16 });
        },
        [&] { plantCache (file, 2000, "1 " + recordOf (file).fromFirstOccurrenceOf (" ", false, false)); },
        [&] { plantCache (file, 2000, recordOf (file).upToFirstOccurrenceOf (" ", true, false) + "1"); },
    };

    for (const auto& damage : damages)
    {
        damage();
        EXPECT_TRUE (reaches (summarise (file), 0.0f, 0.5f));
        // A refused cache is also replaced: value 1999, the maximum of the last block, comes from
        // the source again.
        EXPECT_NEAR (readAudioFile (cacheOf (file)).getSample (0, 1999), 0.5f, 1e-4);
    }
}

TEST (Overviews, FilesOfOneNameShareNoPeaksAndAFileThatIsNoCacheIsKept)
{
    // Both files have the same length and cache name, so a matching number of peaks does not tell
    // whose they are.
    const auto wav = writeAudioFile (Scratch::file ("beat.wav"), { 256000, 1 }, constant (0.5f));
    const auto aiff = writeAudioFile (Scratch::file ("beat.aiff"), { 256000, 1 }, constant (0.25f));

    EXPECT_TRUE (reaches (summarise (wav), 0.0f, 0.5f));
    EXPECT_TRUE (reaches (summarise (aiff), 0.0f, 0.25f));
    EXPECT_TRUE (reaches (summarise (wav), 0.0f, 0.5f));

    const std::function<void()> others[] = {
        [&] { cacheOf (wav).replaceWithText ("not a cache at all"); },
        [&] {
            // As long as a real cache of this source, but stereo and 24-bit. The mono 16-bit file
            // in the test above gets overwritten, while this one has to stay.
            plantWav (wav, { 2000, 2, 44100.0, 24 });
        },
    };

    for (const auto& plantOther : others)
    {
        plantOther();
        juce::MemoryBlock before, after;
        cacheOf (wav).loadFileAsData (before);

        EXPECT_TRUE (reaches (summarise (wav), 0.0f, 0.5f));
        cacheOf (wav).loadFileAsData (after);
        EXPECT_TRUE (before == after);
    }
}

TEST (Overviews, ACacheThatCannotBeWrittenLeavesNothingBehind)
{
    const auto file = writeAudioFile (Scratch::file ("audio/a.wav"), { 1000, 6 }, constant (0.5f));
    const auto folder = file.getParentDirectory();

    // A folder under the cache's name makes writing it fail. The count takes in files alone, so 1
    // is the source without any temporary file beside it.
    cacheOf (file).createDirectory();
    EXPECT_TRUE (reaches (summarise (file), 0.0f, 0.5f));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);

    cacheOf (file).deleteFile();
    folder.setReadOnly (true);
    EXPECT_TRUE (reaches (summarise (file), 0.0f, 0.5f));
    folder.setReadOnly (false);
}

TEST (Overviews, SamplesThatAreNotFiniteShowAsSilence)
{
    const float cycle[] = { std::nanf (""), -0.5f, std::numeric_limits<float>::infinity(), 0.25f };
    const auto file = writeAudioFile (Scratch::file ("a.wav"), { 25600, 1 }, [&] (int, int i) { return cycle[i % 4]; });

    EXPECT_TRUE (reaches (summarise (file), -0.5f, 0.25f));
}

TEST (Overviews, ACloseViewShowsTheSamplesIfThereAreAnyAndElseWhatPeaksThereAre)
{
    juce::AudioSampleBuffer samples (1, 51200);
    const auto file = writeAudioFile (Scratch::file ("a.wav"), { 51200, 1 }, constant (0.5f));

    // Unlike the file, so that the painting tells which of the two was read.
    std::fill_n (samples.getWritePointer (0), 51200, -0.25f);

    const AudioDataOverviewImage withSamples (file, &samples), without (file, nullptr);
    ASSERT_TRUE (runUntil ([&] { return withSamples.isComplete() && without.isComplete(); }));

    // Half of 51200 samples over 100 columns is 256 to a column, and the samples in memory are
    // painted. With 0.51 it is 261.12 to a column, and the file's peaks are painted instead.
    EXPECT_TRUE (reaches (paintedAt (withSamples, 50, 0.0, 0.5), -0.25f, 0.0f));
    EXPECT_TRUE (reaches (paintedAt (withSamples, 50, 0.0, 0.51), 0.0f, 0.5f));

    for (const auto start : { 0.0, 0.5, 1.0 - 1e-9, 1.0 })
        EXPECT_TRUE (reaches (paintedAt (without, width - 1, start, start + 1e-9), 0.0f, 0.5f)) << start;
}

TEST (Overviews, ACloseViewShowsBothSidesOfEveryBlockInItsPlace)
{
    const auto loudInSecondBlock = [] (int, int i)
    { return (i % 2 == 0 ? 1.0f : -0.5f) * (i / 256 == 1 ? 0.8f : 0.2f); };
    const auto file = writeAudioFile (Scratch::file ("a.wav"), { 1000, 1 }, loudInSecondBlock);

    const AudioDataOverviewImage overview (file, nullptr);
    ASSERT_TRUE (runUntil ([&] { return overview.isComplete(); }));

    // Samples 176 to 576, four to a column.
    for (const auto column : { 0, 18, 21, 50, 82, 85, 99 })
    {
        // The loud block covers samples 256 to 511, so it starts at column (256 - 176) / 4 = 20
        // and ends before (512 - 176) / 4 = 84. The columns touching these edges are not tested.
        const auto level = column >= 20 && column < 84 ? 0.8f : 0.2f;
        EXPECT_TRUE (reaches (paintedAt (overview, column, 0.176, 0.576), -0.5f * level, level)) << column;
    }
}

TEST (OverviewThreads, PeaksArePaintedAndReplacedWhileTheyAreComputed)
{
    const auto first = writeAudioFile (Scratch::file ("first.wav"), { 1000000, 1 }, constant (0.25f));
    const auto second = writeAudioFile (Scratch::file ("second.wav"), { 2000000, 1 }, constant (0.5f));

    AudioDataOverviewImage overview (first, nullptr);
    overview.setSource (second, nullptr);

    while (overview.isComputing())
    {
        // An empty column has no peaks yet. A painted one must show the second file, and 0.25 here
        // would be left over from the first.
        const auto last = paintedAt (overview, width - 1);
        EXPECT_TRUE (last.isEmpty() || reaches (last, 0.0f, 0.5f));
    }

    EXPECT_TRUE (reaches (paintedAt (overview, width - 1), 0.0f, 0.5f));

    // The first was most likely interrupted, and then has no cache; never half of one.
    if (AudioDataOverviewImage::hasCacheFile (first))
    {
        // 1000000 / 256 is 3906.25, so there are 3907 blocks, and the last maximum has index 7813.
        EXPECT_NEAR (readAudioFile (cacheOf (first)).getSample (0, 2 * 3907 - 1), 0.25f, 1e-4);
    }
}

} // namespace
} // namespace vrnx::test
