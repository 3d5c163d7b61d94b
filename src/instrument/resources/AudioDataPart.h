#pragma once

#include "instrument/markers/Part.h"
#include "instrument/resources/PaddedSampleBuffer.h"
#include "instrument/resources/Resource.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace vrnx
{

class AudioDataOverviewImage;

/** The data of one audio file: its format, its peak overview and, if a client wants them, its samples.

    It is loaded before it is shared, and any thread may then read it. Loading it again replaces the overview and the
    samples, and so is for the message thread.
*/
class AudioDataPart : public Part,
                      public Resource,
                      private juce::Thread
{
public:
    static constexpr int noZeroCrossing = -1;

    /** Reads nothing yet. A reader that was opened on the file already serves the first load. */
    explicit AudioDataPart (const juce::File&, std::unique_ptr<juce::AudioFormatReader> opened = nullptr);

    /** Takes the uid from the element, and the rest as readDescriptorXml does. */
    explicit AudioDataPart (const juce::XmlElement&);

    /** An embedded part that has no file. */
    AudioDataPart (std::unique_ptr<PaddedSampleBuffer>, double samplesPerSecond);

    ~AudioDataPart() override;

    /** Reads the file on the calling thread, which is why the flag makes no difference. A failure changes nothing. */
    void load (bool wait);
    void reload() override { load (true); }

    /** Loads every listed part of that file again. */
    static void reloadAllFor (const juce::File&);

    /** Whether the file has been changed or removed since it was loaded. */
    bool isOutOfDate() const;

    /** Null if the file cannot be read. It may have changed, so its format need not be the part's. */
    std::unique_ptr<juce::AudioFormatReader> createReader() const;

    juce::File getFile() const { return file; }
    juce::Uuid getUid() const { return uid; }
    double getLength() const override { return length; }
    int getNumChannels() const { return numChannels; }
    double getSampleRate() const { return sampleRate; }
    double getProgress() const override { return progress; }

    /** How many of the samples are in the buffer so far. */
    int getLoadPosition() const { return loadPosition; }

    /** Null while the part holds no samples. Hold the lock to keep them from being replaced. */
    const juce::AudioSampleBuffer* getBuffer() const;
    const juce::CriticalSection& getLock() const { return lock; }

    /** Null until the part has been loaded. */
    AudioDataOverviewImage* getOverview() const;

    /** Whether every channel touches or crosses zero between this sample and the one before. False without samples. */
    bool isZeroCrossing (int index) const;

    /** Of two that are equally near, the earlier. */
    int findNearestZeroCrossing (int position) const;
    double snapPosition (double position) const override;

    juce::String getDisplayName() const override;
    void drawPreview (juce::Graphics&, juce::Rectangle<int> area) override;

    bool supportsEmbedding() const override { return true; }
    bool isEmbedded() const override { return embedded; }

    /** A part whose file does not exist stays embedded. */
    void setEmbedded (bool) override;

    /** The audio itself, as a WAV file in the element's text. Null if there is none to be had. */
    std::unique_ptr<juce::XmlElement> createEmbeddedXml() const override;

    /** A reference to the part. */
    std::unique_ptr<juce::XmlElement> createElementXml() const;

    /** Loads the file that the element names, or the audio that it holds. Only for a part that is not shared yet. */
    void readDescriptorXml (const juce::XmlElement&);

    bool writeWavFile (const juce::File&) const;

protected:
    std::unique_ptr<juce::Component> makeView() override { return nullptr; }

private:
    /** Fills the buffer from the file. The thread is never started: load calls this itself. */
    void run() override;

    void takeFormat (const juce::AudioFormatReader&);
    void readSamples (juce::AudioFormatReader&);
    void readEmbeddedAudio (const juce::String& text);
    void replaceSamples (std::shared_ptr<PaddedSampleBuffer>);
    void replaceOverview (std::unique_ptr<AudioDataOverviewImage>);
    /** The overview may take over a reader that is open already. */
    void finishLoading (std::unique_ptr<juce::AudioFormatReader> = nullptr);

    /** The samples in memory, else those of the file, else null. */
    std::shared_ptr<PaddedSampleBuffer> fetchSamples() const;

    juce::Uuid uid;

    /** Reach the disk only through a copy: on Windows even a const juce::File rewrites its path when it is used. */
    juce::File file;

    juce::String displayName;

    std::atomic<int> length { 0 }, numChannels { 0 }, bitsPerSample { 24 }, loadPosition { 0 };
    std::atomic<double> sampleRate { 0.0 }, progress { 0.0 };
    std::atomic<juce::int64> loadedFileSize { 0 }, loadedFileTime { 0 };
    std::atomic<bool> embedded { false };

    juce::CriticalSection lock;
    std::shared_ptr<PaddedSampleBuffer> samples;
    std::unique_ptr<AudioDataOverviewImage> overview;

    /** For the first load, which then need not open the file again. */
    std::unique_ptr<juce::AudioFormatReader> openedReader;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioDataPart)
};

} // namespace vrnx
