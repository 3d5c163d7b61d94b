#pragma once

#include "instrument/resources/FolvyFileList.h"

namespace vrnx
{

/** Lists the missing files, and lets the user search folders for them.

    Every editor may show one, and they all close once the list is empty, whichever of them was answered.
*/
class FolvyFileDialog : public juce::Component,
                        private juce::ChangeListener
{
public:
    /** Takes the dialog away, and may delete it. */
    using Closer = std::function<void (juce::Component& dialog)>;

    /** The folders, which must last as long as the list does, get the user's edits when the dialog is deleted. */
    FolvyFileDialog (FolvyFileList&, juce::FileSearchPath& foldersToEdit, Closer);
    ~FolvyFileDialog() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    static constexpr int initialWidth = 400, initialHeight = 600;
    static constexpr double shareOfFileList = 0.6;

    /** What JUCE's folder list takes around its rows, for its buttons and borders. */
    static constexpr int folderListFrame = 33;

    /** Every row of both lists fits on the page, which scrolls where the dialog is smaller. */
    int getPageHeight() const;
    int getFileListHeight() const;
    int getFolderListHeight() const;
    void layOutPage();

    void changeListenerCallback (juce::ChangeBroadcaster*) override { followList(); }

    void search();
    void finish (bool applyFoundFiles);

    /** This may delete the dialog. */
    void followList();

    const juce::WeakReference<FolvyFileList> list;
    juce::FileSearchPath& folders;
    const juce::String foldersAtStart;
    const Closer closer;

    /** JUCE's list of folders, which tells no one when the user adds or removes one. It counts its rows as it shows
        them, and calls back later when the count has changed.
    */
    class FolderList : public juce::FileSearchPathListComponent,
                       private juce::AsyncUpdater
    {
    public:
        std::function<void()> onNumFoldersChanged;

        int getNumRows() override;

    private:
        void handleAsyncUpdate() override;

        int numFoldersShown = 0;
    };

    juce::Viewport scroller;
    juce::Component page;
    juce::ListBox fileList;
    FolderList folderList;
    juce::TextButton searchButton { "search" }, subfoldersButton { "include subfolders" }, okButton { "ok" },
        cancelButton { "cancel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FolvyFileDialog)
};

} // namespace vrnx
