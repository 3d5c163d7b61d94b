/*
 * Decides which audio files can be read by asking the registered JUCE formats. The checks on
 * single files, on lists of paths and on the file picked in the dialog all rest on findFormatFor,
 * while the dialog's filter is built from the extensions that the formats name.
 */
#include "frame/AudioFormatManagerEx.h"

#include "ui/Dialogs.h"

namespace vrnx
{

AudioFormatManagerEx::AudioFormatManagerEx()
{
    registerBasicFormats();

#if JUCE_MINGW
    // With any other Windows compiler, this is one of the basic formats.
    registerFormat (new juce::WindowsMediaAudioFormat(), false);
#endif
}

const juce::AudioFormat* AudioFormatManagerEx::findFormatFor (const juce::File& file) const
{
    // The first format that accepts the file wins, so the order of registration decides between
    // two that share an extension. JUCE's formats normally judge by the extension and do not open
    // the file.
    for (auto* format : *this)
        if (format->canHandleFile (file))
            return format;

    return nullptr;
}

juce::String AudioFormatManagerEx::getFormatNameFor (const juce::File& file) const
{
    const auto* format = findFormatFor (file);
    return format != nullptr ? format->getFormatName() : juce::String();
}

bool AudioFormatManagerEx::canReadFile (const juce::File& file) const
{
    return findFormatFor (file) != nullptr;
}

juce::StringArray AudioFormatManagerEx::getAllExtensions() const
{
    juce::StringArray extensions;

    for (const auto* format : *this)
        extensions.addArray (format->getFileExtensions());

    return extensions;
}

juce::String AudioFormatManagerEx::getWildcard() const
{
    // The extensions bring their own dots, so .wav and .aiff become "*.wav;*.aiff;".
    return "*" + getAllExtensions().joinIntoString (";*") + ";";
}

juce::StringArray AudioFormatManagerEx::filterReadableFiles (const juce::StringArray& paths) const
{
    juce::StringArray readable;

    // Other programs drop relative paths and URLs too, which juce::File would assert on.
    for (const auto& path : paths)
        if (canReadFile (juce::File::createFileWithoutCheckingPath (path)))
            readable.add (path);

    return readable;
}

juce::File AudioFormatManagerEx::chooseAudioFile() const
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto chosen = Dialogs::chooseFileToOpen ("open audio file", home, getWildcard());

    // The choice is checked against the formats again. Anything they do not accept comes back as
    // an empty File, which callers have to expect.
    return canReadFile (chosen) ? chosen : juce::File();
}

} // namespace vrnx
