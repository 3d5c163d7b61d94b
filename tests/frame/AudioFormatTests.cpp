/*
 * Checks how the shared format manager tells audio files from others, and that its file chooser
 * hands on a choice only if it is readable. A ScriptedUser stands in for the user and gives the
 * answer.
 */
#include "frame/AudioFormatManagerEx.h"
#include "support/Scratch.h"
#include "support/ScriptedUser.h"

namespace vrnx::test
{
namespace
{

TEST (AudioFormats, FilesAreJudgedByTheirExtension)
{
    const auto& formats = *AudioFormatManagerEx::getInstance();

    // No file is made at these paths. Case does not matter, and "/wav" drops out because it is a
    // name without an extension.
    EXPECT_EQ (formats.filterReadableFiles ({ "/b.flac", "/notes.txt", "relative/a.WAV", "/wav" }).joinIntoString (" "),
               "/b.flac relative/a.WAV");
    EXPECT_EQ (formats.getFormatNameFor (Scratch::file ("a.aiff")), "AIFF file");
    EXPECT_FALSE (formats.canHandle (Scratch::file ("a.txt")));
    EXPECT_TRUE (formats.getWildcard().matchesWildcard ("*.wav;*.bwf;*.ogg;*", false));
}

TEST (AudioFormats, TheChooserGivesOnlyReadableFiles)
{
    const auto& formats = *AudioFormatManagerEx::getInstance();
    ScriptedUser user;
    // Nothing is scripted yet, and the result is the same empty File as for an unreadable choice.
    EXPECT_EQ (formats.chooseAudioFile(), juce::File());

    user.fileChoice = Scratch::file ("a.txt");
    EXPECT_EQ (formats.chooseAudioFile(), juce::File());

    user.fileChoice = Scratch::file ("a.wav");
    EXPECT_EQ (formats.chooseAudioFile(), user.fileChoice);
    EXPECT_EQ (user.fileQuestion.pattern, formats.getWildcard());
}

} // namespace
} // namespace vrnx::test
