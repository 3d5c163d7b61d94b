#include "instrument/resources/LoadFileToSound.h"

#include "instrument/resources/AudioFileAccess.h"

namespace vrnx
{

LoadFileToSound::LoadFileToSound (const juce::File& file, AudioDataClient* clientToChange)
    : client (clientToChange),
      isAudio (audiofiles::open (file) != nullptr)
{
    if (client == nullptr || ! isAudio)
        return;

    after = { file, audiofiles::getDigest (file) };
    before = client->getReference();

    // Undo goes back to what could be heard, which is not the file referred to if that one is missing.
    if (const auto heard = client->getDataFile(); heard != before.file)
        before = { heard, audiofiles::getDigest (heard) };
}

bool LoadFileToSound::perform()
{
    if (client != nullptr && isAudio)
        client->setReference (after, true, false);

    return client == nullptr || isAudio;
}

bool LoadFileToSound::undo()
{
    if (client != nullptr)
        client->setReference (before, true, false);

    return true;
}

} // namespace vrnx
