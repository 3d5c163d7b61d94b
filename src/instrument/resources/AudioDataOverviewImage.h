#pragma once

#include "core/ClassMessageBroadcaster.h"
#include "instrument/resources/AudioDataPart.h"

namespace vrnx
{

/** The peaks of an audio file or buffer, which a waveform is painted from: a minimum and a maximum for each block.

    They are computed on a thread of its own, and those of a file are kept in a cache file beside it. It does not
    announce its progress; views poll it. The thread writes only above the count of finished peaks and the painter
    reads only below it, so neither takes a lock. Everything public is for the message thread once the object is shared.
*/
class AudioDataOverviewImage : private juce::Thread,
                               public juce::ChangeBroadcaster,
                               public ClassMessageBroadcaster,
                               public Resource
{
public:
    /** The class message. */
    static constexpr int aboutToBeDeleted = 0;

    static constexpr int samplesPerBlock = 256;

    AudioDataOverviewImage();
    AudioDataOverviewImage (const juce::File&, const juce::AudioSampleBuffer*);
    /** The reader, if given, must be one on the part's file. */
    AudioDataOverviewImage (AudioDataPart&,
                            const juce::AudioSampleBuffer*,
                            std::unique_ptr<juce::AudioFormatReader> opened = nullptr);
    ~AudioDataOverviewImage() override;

    /** Starts on the file if it exists, else on the buffer, which may be null and must outlive its use here.

        With nothing to read, the old peaks stay.
    */
    void setSource (const juce::File&,
                    const juce::AudioSampleBuffer*,
                    std::unique_ptr<juce::AudioFormatReader> opened = nullptr);

    /** Both are false without peaks. */
    bool isComplete() const { return hasPeaks() && peaksDone >= peaks.getNumSamples(); }
    bool isComputing() const { return hasPeaks() && ! isComplete(); }

    /** In samples: of the file, else of the buffer. */
    double getLength() const;

    /** These describe the file, and are 0 without one. */
    int getNumChannels() const { return fileChannels; }
    int getSourceLength() const { return fileLength; }

    /** Null for an overview that belongs to no part. */
    AudioDataPart* getPart() const { return part; }

    static juce::File getCacheFileFor (const juce::File& audioFile) { return audioFile.withFileExtension ("wpk"); }
    static bool hasCacheFile (const juce::File& audioFile) { return getCacheFileFor (audioFile).existsAsFile(); }

    /** Draws one channel between two fractions of the length, with a percentage over it while it is being computed. */
    void paint (juce::Graphics&, int x, int y, int width, int height, double start, double end, int channel) const;

    juce::String getDisplayName() const override { return "Overview Image"; }

private:
    bool hasPeaks() const { return peaks.getNumSamples() > 0; }
    void startComputing (int numChannels, int numSamples);

    void run() override;
    bool readCache();
    void writeCache() const;

    /** Whether the file of the cache's name may be replaced: it is missing, or a cache, of this program's or older. */
    bool mayReplaceCache() const;

    bool summariseFile();
    void summariseBuffer();
    void summarise (const juce::AudioSampleBuffer&, int start, int count);

    /** Flat where the peaks are not finished. */
    juce::Range<float> findPeakLevels (int channel, int firstSample, int lastSample) const;
    void paintProgress (juce::Graphics&, juce::Rectangle<int> area) const;

    const juce::WeakReference<AudioDataPart> part;
    juce::File sourceFile;
    const juce::AudioSampleBuffer* sourceBuffer = nullptr;
    int fileLength = 0, fileChannels = 0;

    /** Which file the peaks are of, as the cache records it: its size and time. */
    juce::MemoryBlock sourceRecord;

    /** The thread's own, which closes it when it is done. */
    std::unique_ptr<juce::AudioFormatReader> reader;

    juce::AudioSampleBuffer peaks;

    /** How many samples the peaks stand for. */
    int peaksLength = 0;

    std::atomic<int> samplesDone { 0 }, peaksDone { 0 };

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioDataOverviewImage)
};

} // namespace vrnx
