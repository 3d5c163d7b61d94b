#include "instrument/resources/FolvyFile.h"

#include "instrument/resources/AudioFileAccess.h"

namespace vrnx
{

FolvyFile::FolvyFile (FileReciever* whoWantsIt, const juce::File& missingFile)
    : receiver (whoWantsIt),
      file (missingFile)
{
}

void FolvyFile::detach()
{
    const juce::ScopedLock guard (receiverLock);
    receiver = nullptr;
}

juce::String FolvyFile::getFileName() const
{
    const auto& path = file.getFullPathName();
    return juce::File::isAbsolutePath (path) ? file.getFileName() : path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

void FolvyFile::offer (const juce::File& candidate)
{
    if (isInterestedInFile (candidate))
        receiveFile (candidate);
    else
        sendChangeMessage(); // so that the rows no longer show a file that will not be taken
}

void FolvyFile::apply()
{
    if (const juce::ScopedLock guard (receiverLock); receiver != nullptr)
        receiver->receiveFile (file);

    sendChangeMessage();
}

bool FolvyFile::isInterestedInFile (const juce::File& candidate)
{
    if (! audiofiles::exists (candidate))
        return false;

    const juce::ScopedLock guard (receiverLock);
    return receiver == nullptr || receiver->isInterestedInFile (candidate);
}

void FolvyFile::receiveFile (const juce::File& found)
{
    if (std::exchange (file, found) != found)
        sendChangeMessage();
}

} // namespace vrnx
