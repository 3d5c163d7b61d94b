#pragma once

#include "host/HostedPlugin.h"

namespace vrnx::host
{

/** Shows a plug-in's editor for as long as it exists. The plug-in must outlive it. Message thread only. */
class EditorWindow : public juce::DocumentWindow
{
public:
    explicit EditorWindow (HostedPlugin&);
    ~EditorWindow() override;

    /** Runs the message loop until the user closes the window. */
    void runUntilClosed();

private:
    void closeButtonPressed() override { setVisible (false); }
};

} // namespace vrnx::host
