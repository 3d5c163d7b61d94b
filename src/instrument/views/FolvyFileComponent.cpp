#include "instrument/views/FolvyFileComponent.h"

#include "instrument/resources/AudioFileAccess.h"
#include "ui/look/Style.h"

namespace vrnx
{

FolvyFileComponent::FolvyFileComponent (std::shared_ptr<FolvyFile> file)
    : juce::FilenameComponent ({}, file->getFile(), true, file->getFile().isDirectory(), false, {}, {}, "folvy"),
      entry (std::move (file))
{
    entry->addChangeListener (this);
    addListener (entry.get());
}

FolvyFileComponent::~FolvyFileComponent()
{
    removeListener (entry.get());
    entry->removeChangeListener (this);

    // The entry may be deleted on any thread, so no message of it must be left under way.
    entry->dispatchPendingMessages();
}

void FolvyFileComponent::paint (juce::Graphics& g)
{
    if (! audiofiles::exists (entry->getFile()))
        g.fillAll (colours::accentBlueFaint);
}

void FolvyFileComponent::changeListenerCallback (juce::ChangeBroadcaster*)
{
    setCurrentFile (entry->getFile(), true, juce::dontSendNotification);
    repaint();
}

} // namespace vrnx
