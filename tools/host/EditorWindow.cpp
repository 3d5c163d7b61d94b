#include "host/EditorWindow.h"

namespace vrnx::host
{

namespace
{
constexpr int screenMargin = 60;
constexpr int pollingIntervalMs = 50;
} // namespace

EditorWindow::EditorWindow (HostedPlugin& plugin)
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, minimiseButton | closeButton)
{
    setUsingNativeTitleBar (true);
    setContentOwned (plugin.getInstance().createEditorIfNeeded(), true);
    setTopLeftPosition (screenMargin, screenMargin);
    setVisible (true);
}

void EditorWindow::runUntilClosed()
{
    while (isVisible())
        if (! juce::MessageManager::getInstance()->runDispatchLoopUntil (pollingIntervalMs))
            return;
}

} // namespace vrnx::host
