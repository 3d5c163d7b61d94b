#include "host/EditorWindow.h"

namespace vrnx::host
{

namespace
{
constexpr int screenMargin = 60;
constexpr int pollingIntervalMs = 50;
} // namespace

EditorWindow::EditorWindow (HostedPlugin& plugin)
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, minimiseButton | closeButton, false)
{
    // Put on the screen before its content was in, the window would first be as small as a window may be. The window
    // manager confirms each size in its own time, and under load its answer to that first one came after the window
    // had grown to the editor's: JUCE then took it for the user's, and made the editor that small too.
    setUsingNativeTitleBar (true);
    setContentOwned (plugin.getInstance().createEditorIfNeeded(), true);
    setTopLeftPosition (screenMargin, screenMargin);
    addToDesktop();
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
