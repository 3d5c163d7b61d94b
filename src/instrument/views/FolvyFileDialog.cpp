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

    subfoldersButton.setClickingTogglesState (true);
    searchButton.onClick = [this] { search(); };
    okButton.onClick = [this] { finish (true); };
    cancelButton.onClick = [this] { finish (false); };

    addAndMakeVisible (fileList);
    addAndMakeVisible (folderList);

    for (auto* button : { &searchButton, &subfoldersButton, &okButton, &cancelButton })
        addAndMakeVisible (button);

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
    auto area = getLocalBounds();
    auto buttons = area.removeFromBottom (sizes::unit);

    fileList.setBounds (area.removeFromTop ((int) (getHeight() * shareOfFileList)));
    folderList.setBounds (area);

    for (auto* button : { &searchButton, &subfoldersButton, &okButton })
        button->setBounds (buttons.removeFromLeft (getWidth() / 4));

    cancelButton.setBounds (buttons);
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
        return;
    }

    // A copy, since the member goes with the dialog.
    const auto close = closer;
    close (*this);
}

} // namespace vrnx
