#include "product/Quenza.h"

namespace vrnx
{

namespace
{
constexpr int editorWidth = 800;
constexpr int editorHeight = 600;
} // namespace

std::unique_ptr<VRNXStudioFrame> Quenza::createInstance()
{
    // The host's message thread may be waiting for this very thread, so nothing here waits for it.
    auto instance = std::make_unique<VRNXStudioFrame>();
    new Quenza (*instance);
    return instance;
}

Quenza::Quenza (VRNXStudioFrame& owner) : SimpleProduct (owner, "Quenza")
{
    owner.setEditorSize (editorWidth, editorHeight);
    owner.setOutputAudioPort (module.getAudioOutput());
    owner.setMidiInputPort (module.getMidiInput());

    owner.getHistory().clearHistory();
    module.setHistory (&owner.getHistory());
}

void Quenza::addToPanel (juce::PropertyPanel& panel, void* context)
{
    module.addToPanel (panel, context);
    SimpleProduct::addToPanel (panel, context);
}

std::unique_ptr<Preset> Quenza::createPreset (PresetListBase*)
{
    auto preset = std::make_unique<Preset> (getTypeName(), getFrameworkVersion());
    writeXml (*preset, XmlFlags::preset);
    return preset;
}

void Quenza::presetLoaded (PresetListBase*, const juce::XmlElement& preset, juce::UndoManager* undo)
{
    readXml (preset, XmlFlags::preset, undo);
}

void Quenza::writeXml (juce::XmlElement& element, int flags)
{
    module.writeXml (element, flags);
}

void Quenza::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    module.readXml (element, flags, undo);
}

} // namespace vrnx

/** What JUCE's wrappers call for each instance that a host asks for. The host owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return vrnx::Quenza::createInstance().release();
}
