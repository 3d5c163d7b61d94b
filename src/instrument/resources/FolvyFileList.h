#pragma once

#include "core/SharedInstance.h"
#include "instrument/resources/FolvyFile.h"

namespace vrnx
{

class LayoutSlotProvider;

/** The files that the instances of the process refer to but cannot find, and the folders to search for them.

    It sends a change message when files come or go, which they may on any thread. The rest is for the message thread.
    The folders are kept from one run to the next.
*/
class FolvyFileList : public SharedInstance<FolvyFileList>,
                      public juce::ListBoxModel,
                      public juce::ChangeBroadcaster,
                      public juce::DeletedAtShutdown
{
public:
    ~FolvyFileList() override;

    void add (std::shared_ptr<FolvyFile>);
    void remove (const std::shared_ptr<FolvyFile>&);
    void clear() { takeFiles(); }

    int getNumFiles() const { return (int) getFiles().size(); }

    /** Null when out of range. */
    std::shared_ptr<FolvyFile> getFile (int index) const;

    juce::FileSearchPath& getSearchPath() { return searchPath; }

    /** Offers each missing file the one of its name in the folders, if there is exactly one. */
    void search (const juce::FileSearchPath& folders, bool includeSubfolders);

    /** Empties the list, and hands every file to its receiver. */
    void applyAll();

    /** Shows the dialog over an editor if files are missing, unless it is shown there already. */
    void showPanel (LayoutSlotProvider*);

    /** Shows the dialog in a window if files are missing, and then clears the list. Null edits the list's own folders. */
    void showModal (juce::FileSearchPath* foldersToEdit);

    int getNumRows() override { return getNumFiles(); }
    void paintListBoxItem (int, juce::Graphics&, int, int, bool) override {}
    juce::Component* refreshComponentForRow (int row, bool isSelected, juce::Component* existing) override;

private:
    using Files = std::vector<std::shared_ptr<FolvyFile>>;

    friend SharedInstance;
    FolvyFileList();

    Files getFiles() const;
    Files takeFiles();

    juce::CriticalSection lock;
    Files files;
    juce::FileSearchPath searchPath;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FolvyFileList)
};

} // namespace vrnx
