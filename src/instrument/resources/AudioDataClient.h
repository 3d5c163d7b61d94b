#pragma once

#include "core/XmlAble.h"
#include "instrument/resources/AudioDataPart.h"
#include "instrument/resources/FileReciever.h"
#include "instrument/resources/ResourceClient.h"

namespace vrnx
{

class FolvyFile;

/** Hears of the data of an AudioDataClient, on the thread that changes it and under the client's lock. */
class AudioDataClientListener
{
public:
    virtual ~AudioDataClientListener() = default;

    /** Null when the client has no data any more. */
    virtual void audioDataChanged (AudioDataPart*) = 0;
    virtual void audioDataAboutToChange() {}
    virtual void fileReceived (const juce::File&) {}
};

/** Refers to one audio file, by its path and its digest, and gets the file's data from the ResourceManager.

    A file that does not exist is entered in the FolvyFileList, and the client keeps the data that it had. It sends a
    change message when it has new data, or none.

    Any thread. Changes take turns, and load on the calling thread; whoever only asks never waits for one.
*/
class AudioDataClient : public ResourceClient,
                        public FileReciever,
                        public virtual XmlAble
{
public:
    /** What is stored of a file. The digest is how it is recognised after it has moved. */
    struct Reference
    {
        juce::File file;
        juce::String digest;
    };

    explicit AudioDataClient (bool shouldReadFileItself, std::shared_ptr<ResourceManager> = nullptr);
    ~AudioDataClient() override;

    /** Points the client at a file and, with request, loads it. juce::File() leaves the client without data.

        This reads the whole file for its digest. A request for a file that exists but is no audio changes nothing.
    */
    void setFile (const juce::File&, bool request, bool wait);

    /** The same, for a file whose digest is known. */
    void setReference (const Reference&, bool request, bool wait);

    Reference getReference() const;
    juce::File getFile() const { return getReference().file; }
    juce::String getUidString() const { return getUid().toString(); }

    /** The data may be that of an earlier file. These give null, 0 or juce::File() without any. */
    AudioDataPart* getAudioDataPart() const { return data; }
    bool hasData() const { return data != nullptr; }
    double getSampleRate() const;
    juce::File getDataFile() const;

    /** Listeners are told from the newest to the oldest. Removing one waits for a change that is under way. */
    void addListener (AudioDataClientListener*);
    void removeListener (AudioDataClientListener*);

    /** `<audiodataclient path="..." md5="..."/>` */
    virtual std::unique_ptr<juce::XmlElement> createXml() const;

    /** Takes the stored digest on trust, and loads nothing: the caller goes on to request the resource. */
    virtual void readXml (const juce::XmlElement&);

    juce::String getStaticTypeName() const override { return "AudioDataClient"; }
    void writeXml (juce::XmlElement&, int) override {}
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    std::unique_ptr<Resource> createResource (const juce::XmlElement*) override;
    bool tryResource (Resource*) override;

    /** A reference that was read from a document accepts only a file with the stored digest, if it has one. */
    bool isInterestedInFile (const juce::File&) override;
    void receiveFile (const juce::File& found) override { setFile (found, true, false); }

protected:
    void resourceUnavailable() override;

    /** Asked, under the lock, before the client takes the data. Null is for having none. */
    virtual bool acceptsData (AudioDataPart*) { return true; }

    /** Reads the parent's child that createXml wrote, if it has one. */
    void readReferenceIn (const juce::XmlElement& parent);

    /** A subclass that overrides anything calls this in its destructor, so that no found file arrives meanwhile. */
    void withdrawMissingFile();

private:
    juce::Uuid getUid() const;
    bool wants (const AudioDataPart&) const;
    bool hasCurrentDataOf (const juce::File&) const;

    /** Returns whether the file is another than before. */
    bool storeReference (const Reference&);

    /** Returns the entry that is out of date now, if any. */
    std::shared_ptr<FolvyFile> updateMissingFile (const juce::File&, bool isAnotherFile);
    std::shared_ptr<FolvyFile> takeMissingFile();

    void adopt (AudioDataPart*);

    juce::CriticalSection referenceLock;
    Reference reference;
    juce::Uuid uid;

    std::atomic<bool> isFromDocument { false };
    std::atomic<AudioDataPart*> data { nullptr };

    // Under the change lock.
    juce::Array<AudioDataClientListener*> listeners;
    std::shared_ptr<FolvyFile> missingFile;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioDataClient)
};

} // namespace vrnx
