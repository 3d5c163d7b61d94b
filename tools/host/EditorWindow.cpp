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

EditorWindow::~EditorWindow()
{
    // Asking waits for the X server to catch up. A request for the plug-in's window that reached it after the plug-in
    // had destroyed that window would end the process.
    if (auto* peer = getPeer())
        peer->isMinimised();
}

void EditorWindow::runUntilClosed()
{
    while (isVisible())
        if (! juce::MessageManager::getInstance()->runDispatchLoopUntil (pollingIntervalMs))
            return;
}

} // namespace vrnx::host
