#pragma once

#include "core/SharedInstance.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

namespace vrnx
{

/** The audio formats that the process can read, and what can be told from a file's extension.

    The formats are registered when the instance is created and never change, so any thread may use it.
*/
class AudioFormatManagerEx : public juce::AudioFormatManager,
                             public SharedInstance<AudioFormatManagerEx>,
                             public juce::DeletedAtShutdown
{
public:
    /** The name of the first format that takes the file, or an empty text. */
    juce::String getFormatNameFor (const juce::File&) const;

    bool canHandle (const juce::File& file) const { return getFormatNameFor (file).isNotEmpty(); }
    bool canReadFile (const juce::File&) const;

    /** With their dots, format by format. */
    juce::StringArray getAllExtensions() const;

    /** In the form "*.wav;*.bwf;". */
    juce::String getWildcard() const;

    /** The paths that canReadFile accepts, in their order. */
    juce::StringArray filterReadableFiles (const juce::StringArray& paths) const;

    /** Asks the user. Gives juce::File() when cancelled, or for a file that no format takes. Message thread only. */
    juce::File chooseAudioFile() const;

private:
    friend SharedInstance;
    AudioFormatManagerEx();

    const juce::AudioFormat* findFormatFor (const juce::File&) const;
};

} // namespace vrnx
