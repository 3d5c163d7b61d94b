/*
 * Names an audio file by path and digest and holds the loaded data that goes with it. A new file
 * passes from setFile to setReference, which stores the reference and then requests data, drops it
 * or leaves it alone. createResource opens the file, and tryResource checks a candidate before
 * adopt swaps it in between two rounds of listener calls. A missing file is entered in a shared
 * list until it is replaced or the client ends. The reference lock may be taken under the change
 * lock, not the other way round.
 */
#include "instrument/resources/AudioDataClient.h"

#include "core/Backwards.h"
#include "core/StoredPaths.h"
#include "core/XmlDocuments.h"
#include "frame/AudioFormatManagerEx.h"
#include "instrument/resources/AudioFileAccess.h"
#include "instrument/resources/FolvyFileList.h"

namespace vrnx
{

namespace
{
constexpr auto clientTag = "audiodataclient";
constexpr auto pathAttribute = "path";
constexpr auto digestAttribute = "md5";
constexpr auto uidAttribute = "uid";

bool isMissing (const juce::File& file)
{
    return file != juce::File() && ! audiofiles::exists (file);
}

/** Never under the change lock: this waits for an entry that may be about to take that lock. */
void withdraw (const std::shared_ptr<FolvyFile>& entry)
{
    if (entry == nullptr)
        return;

    FolvyFileList::getInstance()->remove (entry);
    entry->detach();
}
} // namespace

AudioDataClient::AudioDataClient (bool shouldReadFileItself, std::shared_ptr<ResourceManager> givenManager)
    : ResourceClient (std::move (givenManager))
{
    setTagPrefix (clientTag);
    setReadsFileItself (shouldReadFileItself);
}

AudioDataClient::~AudioDataClient()
{
    withdrawMissingFile();
}

void AudioDataClient::setFile (const juce::File& file, bool request, bool wait)
{
    // A missing file cannot be read for a digest, so the stored one stays. An existing file that
    // is already named is taken again if data is requested and what is loaded is not current.
    const auto current = getReference();

    if (file == juce::File())
        setReference ({}, request, wait);
    else if (isMissing (file))
        setReference ({ file, current.digest }, request, wait);
    else if (file != current.file || (request && ! hasCurrentDataOf (file)))
        setReference ({ file, audiofiles::getDigest (file) }, request, wait);
}

void AudioDataClient::setReference (const Reference& newReference, bool request, bool wait)
{
    const auto& file = newReference.file;
    const auto mustLoad = request && audiofiles::exists (file);

    // A file that is there but cannot be opened is refused before anything changes: reference and
    // data stay as they were.
    if (mustLoad && audiofiles::open (file) == nullptr)
        return;

    std::shared_ptr<FolvyFile> outdatedEntry;

    {
        const juce::ScopedLock guard (changeLock);
        outdatedEntry = updateMissingFile (file, storeReference (newReference));

        // The reference is in place by now, as createResource reads the file from it. Data
        // survives a missing file if it came from that file and is current; with an existing file
        // and no request it is left alone.
        if (mustLoad && ! hasCurrentDataOf (file))
        {
            requestResource (wait);
        }
        else if ((file == juce::File() || (isMissing (file) && ! hasCurrentDataOf (file))) && hasData())
        {
            // What plays, and what the editor shows, is what a saved project would name: until the missing file is
            // found, that is nothing.
            setResource (nullptr);
            sendChangeMessage();
        }
    }

    withdraw (outdatedEntry);
}

void AudioDataClient::resourceUnavailable()
{
    // A file that is there but that nothing decodes is taken as a missing one is: what plays, and what the editor
    // shows, is what a saved project would name, and that is nothing.
    if (hasData())
    {
        setResource (nullptr);
        sendChangeMessage();
    }
}

bool AudioDataClient::storeReference (const Reference& newReference)
{
    const juce::ScopedLock guard (referenceLock);
    const auto isAnotherFile = std::exchange (reference, newReference).file != newReference.file;

    // The uid stood for the data of the former file, and wants would still accept that data by it.
    // A new digest for the same file keeps the uid.
    if (isAnotherFile)
        uid = juce::Uuid::null();

    return isAnotherFile;
}

std::shared_ptr<FolvyFile> AudioDataClient::updateMissingFile (const juce::File& file, bool isAnotherFile)
{
    // Nothing is missing, so the old entry goes back to the caller, to be withdrawn once the lock
    // is free.
    if (! isMissing (file))
        return std::exchange (missingFile, nullptr);

    // The user has been asked about this one.
    if (missingFile != nullptr && ! isAnotherFile)
        return nullptr;

    auto entry = std::make_shared<FolvyFile> (this, file);
    FolvyFileList::getInstance()->add (entry);
    return std::exchange (missingFile, entry);
}

void AudioDataClient::withdrawMissingFile()
{
    // A call that was under way may have left a new entry behind.
    while (const auto entry = takeMissingFile())
        withdraw (entry);
}

std::shared_ptr<FolvyFile> AudioDataClient::takeMissingFile()
{
    const juce::ScopedLock guard (changeLock);
    return std::exchange (missingFile, nullptr);
}

AudioDataClient::Reference AudioDataClient::getReference() const
{
    const juce::ScopedLock guard (referenceLock);
    return reference;
}

juce::Uuid AudioDataClient::getUid() const
{
    const juce::ScopedLock guard (referenceLock);
    return uid;
}

double AudioDataClient::getSampleRate() const
{
    const auto* part = getAudioDataPart();
    return part != nullptr ? part->getSampleRate() : 0.0;
}

juce::File AudioDataClient::getDataFile() const
{
    const auto* part = getAudioDataPart();
    return part != nullptr ? part->getFile() : juce::File();
}

bool AudioDataClient::hasCurrentDataOf (const juce::File& file) const
{
    const auto* part = getAudioDataPart();
    return part != nullptr && part->getFile() == file && ! part->isOutOfDate();
}

void AudioDataClient::addListener (AudioDataClientListener* listener)
{
    const juce::ScopedLock guard (changeLock);
    listeners.addIfNotAlreadyThere (listener);
}

void AudioDataClient::removeListener (AudioDataClientListener* listener)
{
    // tryResource calls listeners under this lock, so a removal from another thread waits for them
    // to finish. From within a callback it goes through, the lock being re-entrant.
    const juce::ScopedLock guard (changeLock);
    listeners.removeFirstMatchingValue (listener);
}

std::unique_ptr<juce::XmlElement> AudioDataClient::createXml() const
{
    const juce::ScopedLock guard (referenceLock);

    auto element = std::make_unique<juce::XmlElement> (clientTag);
    element->setAttribute (pathAttribute, reference.file.getFullPathName());
    element->setAttribute (digestAttribute, reference.digest);

    if (! uid.isNull())
        element->setAttribute (uidAttribute, uid.toString());

    return element;
}

void AudioDataClient::readXml (const juce::XmlElement& element)
{
    if (element.hasAttribute (pathAttribute))
    {
        const auto file = storedpaths::toFile (element.getStringAttribute (pathAttribute));

        // Set first, since setReference may list the client with its missing file, and
        // isInterestedInFile goes by this flag. No data is requested here.
        isFromDocument = true;
        setReference ({ file, element.getStringAttribute (digestAttribute) }, false, false);
    }
    else if (element.hasAttribute (uidAttribute))
    {
        const juce::ScopedLock guard (referenceLock);
        uid = element.getStringAttribute (uidAttribute);
    }
}

void AudioDataClient::readXml (const juce::XmlElement& element, int, juce::UndoManager*)
{
    readReferenceIn (element);
}

void AudioDataClient::readReferenceIn (const juce::XmlElement& parent)
{
    // The qualified name keeps an override in a derived class from being called. Without the child
    // element the reference stays as it is.
    if (const auto* element = findChild (parent, clientTag))
        AudioDataClient::readXml (*element);
}

std::unique_ptr<Resource> AudioDataClient::createResource (const juce::XmlElement*)
{
    const auto file = getFile();
    auto reader = audiofiles::open (file);
    return reader != nullptr ? std::make_unique<AudioDataPart> (file, std::move (reader)) : nullptr;
}

bool AudioDataClient::tryResource (Resource* candidate)
{
    const juce::ScopedLock guard (changeLock);

    if (candidate == nullptr)
    {
        // The result is true either way: if acceptsData refuses, the data stays. The methods here
        // that drop data send the change message themselves.
        if (acceptsData (nullptr))
            adopt (nullptr);

        return true;
    }

    auto* part = dynamic_cast<AudioDataPart*> (candidate);

    if (part == nullptr || ! wants (*part) || ! acceptsData (part))
        return false;

    adopt (part);
    sendChangeMessage();
    return true;
}

bool AudioDataClient::wants (const AudioDataPart& part) const
{
    // A matching uid is enough, whatever file the part came from.
    if (const auto ownUid = getUid(); ! ownUid.isNull() && ownUid == part.getUid())
        return true;

    const auto file = getFile();

    // A part that others may be using is not loaded again. If it will not do, the file gets a second one.
    return file != juce::File() && part.getFile() == file && ! part.isOutOfDate()
           && (readsFileItself() || part.getBuffer() != nullptr);
}

void AudioDataClient::adopt (AudioDataPart* part)
{
    for (auto* listener : backwards (juce::Array<AudioDataClientListener*> (listeners)))
        listener->audioDataAboutToChange();

    // The first round runs while the old data is still in place, the second with the new. Both
    // walk a copy, so a listener may leave during its call.
    data = part;

    for (auto* listener : backwards (juce::Array<AudioDataClientListener*> (listeners)))
        listener->audioDataChanged (part);
}

bool AudioDataClient::isInterestedInFile (const juce::File& file)
{
    if (! AudioFormatManagerEx::getInstance()->canReadFile (file) || ! audiofiles::exists (file))
        return false;

    // Without a stored digest the file is unknown, and its name is all there is to go by.
    const auto stored = getReference().digest;
    // Unless a document named the file, any readable one will do. Against a stored digest, a
    // renamed or moved file is still recognised, and a different one of the same name is turned
    // away.
    return ! isFromDocument || stored.isEmpty() || audiofiles::getDigest (file) == stored;
}

} // namespace vrnx
