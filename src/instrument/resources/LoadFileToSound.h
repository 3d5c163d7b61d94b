#pragma once

#include "instrument/resources/AudioDataClient.h"

namespace vrnx
{

/** The undo step that points a client at another file. With a file that is no audio it fails, and so is not recorded.

    The constructor reads the file for its digest, and is best called before the audio lock is taken. Performing and
    undoing, which happen under that lock, then open the file but do not read it through.
*/
class LoadFileToSound : public juce::UndoableAction
{
public:
    /** With a client that is null, or gone later, the step succeeds and does nothing. */
    LoadFileToSound (const juce::File&, AudioDataClient*);

    bool perform() override;
    bool undo() override;

private:
    const juce::WeakReference<AudioDataClient> client;
    const bool isAudio;
    AudioDataClient::Reference before, after;
};

} // namespace vrnx
