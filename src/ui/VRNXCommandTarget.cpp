#include "ui/VRNXCommandTarget.h"

namespace vrnx
{

void VRNXCommandTarget::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    if (auto* next = getNextCommandTarget())
        next->getCommandInfo (id, info);
    else
        info.setActive (false);
}

void VRNXCommandTarget::fillCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    struct Entry
    {
        juce::CommandID id;
        const char *shortName, *description, *category;
        int key, modifiers;
    };

    constexpr int command = juce::ModifierKeys::commandModifier, shift = juce::ModifierKeys::shiftModifier;

    const Entry table[] = {
        { Commands::remove, "remove", "removes the currently selected items", "edit", juce::KeyPress::deleteKey, 0 },
        { Commands::selectAll, "select all", "selects all items in current editor", "edit", 'a', command },
        { Commands::save, "save", "saves content of selected editor", "file", 's', command },
        { Commands::saveAs, "save as", "saves content of selected editor, always prompting for file", "file", 's',
          command | shift },
        { Commands::blank, "new", "blanks the currently selected editor", "file", 'n', command },
        { Commands::open, "open", "loads content for selected editor from file", "file", 'o', command },
        { Commands::group, "group", "group selected items", "edit", 'y', command },
        { Commands::quit, "quit", "quit", "file", 'q', command },
        { Commands::preferences, "preferences", "edit preferences", "file", 'p', command },
        { Commands::togglePlayback, "toggle playback", "toggles play / pause", "transport", juce::KeyPress::spaceKey,
          0 },
        { Commands::toggleFullscreen, "toggle fullscreen", "toggles fusslcreen", "view", juce::KeyPress::F11Key, 0 },
    };

    for (const auto& entry : table)
    {
        if (entry.id == id)
        {
            info.setInfo (entry.shortName, entry.description, entry.category, 0);
            info.addDefaultKeypress (entry.key, entry.modifiers);
        }
    }
}

bool VRNXCommandTarget::forwardPerform (juce::ApplicationCommandTarget& target, const InvocationInfo& invocation)
{
    auto* next = target.getNextCommandTarget();
    return next != nullptr && next->perform (invocation);
}

} // namespace vrnx
