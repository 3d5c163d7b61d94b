/*
 * Compares two uses of a large preset collection, the refresh after an edit and the filling of the
 * menu, with reading each preset file. ManyPresets sets up the files and an open editor once for
 * each benchmark, and its methods then return processor seconds of this thread. Either use may
 * take at most half as long as the reading.
 */
#include "Comparison.h"
#include "core/XmlDocuments.h"
#include "frame/views/VRNXFrameGUI.h"
#include "support/Messages.h"
#include "support/QuenzaInstance.h"

namespace vrnx::test
{
namespace
{

constexpr int numFolders = 20, presetsPerFolder = 100;

/** An open editor, whose user has 2,000 presets in 20 folders. The current one lies in the middle. */
struct ManyPresets
{
    ManyPresets()
    {
        for (int folder = 0; folder < numFolders; ++folder)
            for (int preset = 0; preset < presetsPerFolder; ++preset)
                files.add (presets
                               .savePresetFile (presets.getUserFolder()
                                                    .getChildFile ("folder " + juce::String (folder))
                                                    .getChildFile ("preset " + juce::String (preset)))
                               ->getFile());

        // Of 2,000 files this is index 1000, which is preset 0 in folder 10.
        presets.loadPreset (presets.createPreset (files[files.size() / 2]), nullptr);
        // Clears what loading has queued, so that the first timed refresh does not pay for it.
        deliverMessages();
    }

    double timeRefreshAfterAnEdit()
    {
        auto& time = instance.scratcher.getTimeParameter();
        // Goes back and forth between 0.4 and 0.6, so that each call is a real change. Setting the
        // value is not timed, only the delivery of the messages that follow.
        time.setValue (time.getValue() < 0.5 ? 0.6 : 0.4, &instance.frame->getHistory(), "time");
        return threadSecondsFor ([] { deliverMessages(); });
    }

    double timeFillingTheMenu()
    {
        juce::PopupMenu menu;
        juce::StringArray menuFiles;
        juce::SparseSet<int> ids;
        return threadSecondsFor ([&] { presets.fillPresetMenu (menu, menuFiles, ids); });
    }

    double timeReadingEveryFile() const
    {
        return threadSecondsFor (
            [this]
            {
                for (const auto& file : files)
                    benchmark::DoNotOptimize (readXmlFile (file, true));
            });
    }

    QuenzaInstance instance;
    PresetListBase& presets = *instance.product.getPresetList();
    juce::Array<juce::File> files;
    // Declared last, so that it is destroyed before the instance whose frame it is given.
    VRNXFrameGUI editor { *instance.frame };
};

/** The arrows read the folders again, to show what other instances have saved meanwhile, but none of the files. */
void refreshingThePresetBarAfterAnEditAgainstReadingEveryPreset (benchmark::State& state)
{
    ManyPresets user;
    compare (
        state, 0.5, [&] { return user.timeRefreshAfterAnEdit(); }, [&] { return user.timeReadingEveryFile(); });
}

/** The same reading of the folders, and a menu of what they hold. */
void fillingThePresetMenuAgainstReadingEveryPreset (benchmark::State& state)
{
    ManyPresets user;
    compare (
        state, 0.5, [&] { return user.timeFillingTheMenu(); }, [&] { return user.timeReadingEveryFile(); });
}

BENCHMARK (refreshingThePresetBarAfterAnEditAgainstReadingEveryPreset)
    ->UseManualTime()
    ->Iterations (30)
    ->Unit (benchmark::kMillisecond);
BENCHMARK (fillingThePresetMenuAgainstReadingEveryPreset)
    ->UseManualTime()
    ->Iterations (30)
    ->Unit (benchmark::kMillisecond);

} // namespace
} // namespace vrnx::test
