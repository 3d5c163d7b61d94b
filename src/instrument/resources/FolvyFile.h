#pragma once

#include "instrument/resources/FileReciever.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** A file that is missing, and later the file that the user has found in its place.

    The list of missing files, the rows that show it and its receiver share it. It may be created and detached on any
    thread; the rest is for the message thread.
*/
class FolvyFile : public juce::FilenameComponentListener,
                  public juce::ChangeBroadcaster,
                  public FileReciever
{
public:
    /** The receiver may be null. Otherwise it calls detach before it goes. */
    FolvyFile (FileReciever* whoWantsIt, const juce::File& missingFile);

    /** Forgets the receiver, after waiting for any call to it that is under way. */
    void detach();

    juce::File getFile() const { return file; }

    /** The name to search for, even if the path is one of another system. */
    juce::String getFileName() const;

    /** Takes the file if it exists and the receiver wants it. The receiver does not get it until apply is called.

        Either way the rows are told, so that they show the file that will be handed on.
    */
    void offer (const juce::File&);

    /** Hands the file to the receiver. */
    void apply();

    juce::String getDescription() const { return description; }
    virtual void setDescription (const juce::String& newDescription) { description = newDescription; }

    bool isInterestedInFile (const juce::File&) override;
    void receiveFile (const juce::File&) override;
    void filenameComponentChanged (juce::FilenameComponent* box) override { offer (box->getCurrentFile()); }

private:
    juce::CriticalSection receiverLock;
    FileReciever* receiver;
    juce::File file;
    juce::String description;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FolvyFile)
};

} // namespace vrnx
