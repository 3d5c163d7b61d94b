#include "instrument/views/FolvyFileDialog.h"

#include "ui/look/Style.h"

namespace vrnx
{

FolvyFileDialog::FolvyFileDialog (FolvyFileList& missingFiles, juce::FileSearchPath& foldersToEdit, Closer howToClose)
    : list (&missingFiles),
      folders (foldersToEdit),
      foldersAtStart (foldersToEdit.toString()),
      closer (std::move (howToClose))
{
    missingFiles.addChangeListener (this);
    fileList.setModel (&missingFiles);
    folderList.setPath (folders);
    folderList.onNumFoldersChanged = [this] { resized(); };

    subfoldersButton.setClickingTogglesState (true);
    searchButton.onClick = [this] { search(); };
    okButton.onClick = [this] { finish (true); };
    cancelButton.onClick = [this] { finish (false); };

    scroller.setViewedComponent (&page, false);
    scroller.setScrollBarsShown (true, false);
    addAndMakeVisible (scroller);
    page.addAndMakeVisible (fileList);
    page.addAndMakeVisible (folderList);

    for (auto* button : { &searchButton, &subfoldersButton, &okButton, &cancelButton })
        page.addAndMakeVisible (button);

    setSize (initialWidth, initialHeight);
}

FolvyFileDialog::~FolvyFileDialog()
{
    if (list == nullptr)
        return;

    list->removeChangeListener (this);

    // A dialog that was left alone must not undo what the user did in another editor's.
    if (folderList.getPath().toString() != foldersAtStart)
        folders = folderList.getPath();
}

void FolvyFileDialog::paint (juce::Graphics& g)
{
    g.fillAll (colours::darkGrey);
}

void FolvyFileDialog::resized()
{
    scroller.setBounds (getLocalBounds());
    const auto fitsWhole = getPageHeight() <= getHeight();
    page.setSize (fitsWhole ? getWidth() : scroller.getWidth() - scroller.getScrollBarThickness(),
                  juce::jmax (getHeight(), getPageHeight()));
    layOutPage();
}

int FolvyFileDialog::getPageHeight() const
{
    return getFileListHeight() + getFolderListHeight() + sizes::unit;
}

int FolvyFileDialog::getFileListHeight() const
{
    const auto numFiles = list != nullptr ? list->getNumFiles() : 0;
    return fileList.getRowHeight() * juce::jmax (1, numFiles);
}

int FolvyFileDialog::getFolderListHeight() const
{
    auto rowHeight = fileList.getRowHeight();

    for (auto* child : folderList.getChildren())
        if (auto* rows = dynamic_cast<juce::ListBox*> (child))
            rowHeight = rows->getRowHeight();

    return folderListFrame + rowHeight * juce::jmax (1, folderList.getPath().getNumPaths());
}

void FolvyFileDialog::layOutPage()
{
    auto area = page.getLocalBounds();
    auto buttons = area.removeFromBottom (sizes::unit);
    // A list that scrolls by itself would take the wheel from the page, so each gets room for all of its rows.
    const auto fileListHeight =
        juce::jmin (area.getHeight() - getFolderListHeight(),
                    juce::jmax ((int) (page.getHeight() * shareOfFileList), getFileListHeight()));

    fileList.setBounds (area.removeFromTop (fileListHeight));
    folderList.setBounds (area);

    for (auto* button : { &searchButton, &subfoldersButton, &okButton })
        button->setBounds (buttons.removeFromLeft (page.getWidth() / 4));

    cancelButton.setBounds (buttons);
}

int FolvyFileDialog::FolderList::getNumRows()
{
    const auto numFolders = FileSearchPathListComponent::getNumRows();

    // Asked while its own list lays out its rows, which is no time to lay it out again.
    if (std::exchange (numFoldersShown, numFolders) != numFolders)
        triggerAsyncUpdate();

    return numFolders;
}

void FolvyFileDialog::FolderList::handleAsyncUpdate()
{
    if (onNumFoldersChanged != nullptr)
        onNumFoldersChanged();
}

void FolvyFileDialog::search()
{
    if (list != nullptr)
        list->search (folderList.getPath(), subfoldersButton.getToggleState());
}

void FolvyFileDialog::finish (bool applyFoundFiles)
{
    if (list != nullptr && applyFoundFiles)
        list->applyAll();
    else if (list != nullptr)
        list->clear();

    followList();
}

void FolvyFileDialog::followList()
{
    if (list != nullptr && list->getNumFiles() > 0)
    {
        fileList.updateContent();

        // Files that other instances find missing, or that go with them, change the room that the list needs.
        resized();
        return;
    }

    // A copy, since the member goes with the dialog.
    const auto close = closer;
    close (*this);
}

} // namespace vrnx
