#include "frame/Product.h"

#include "core/XmlDocuments.h"
#include "frame/Translate.h"
#include "frame/views/FrameToolbar.h"
#include "frame/views/ParameterSourceGUI.h"
#include "frame/views/SafeDefaultButton.h"
#include "frame/views/StatusBar.h"
#include "frame/VRNXFrame.h"
#include "parameters/views/ParameterPropertyComp.h"
#include "presets/Preset.h"
#include "ui/Dialogs.h"

namespace vrnx
{

Product::Product (VRNXFrame& owner, const juce::String& typeName) : frame (&owner)
{
    setName (typeName);
    owner.setProduct (this);

    Translate::getInstance()->setTable (documents::readJsonFile (
        getProductDataFolder().getChildFile (Translate::fileName), documents::maxTextTableBytes));

    helpDelay.setDisplayName ("help delay");
    helpDelay.setUnit (Translate::translate ("shared", "helpDelay"));
}

Product::~Product() = default;

VRNXFrame* Product::getFrame() const
{
    return frame;
}

juce::File Product::getProductDataFolder() const
{
    return getCommonDataFolder().getChildFile (getTypeName());
}

std::unique_ptr<juce::Component> Product::createEditorContent (juce::Component&)
{
    return std::make_unique<ParameterSourceGUI> (*this);
}

std::unique_ptr<juce::Component> Product::createStatusBar()
{
    auto bar = std::make_unique<StatusBar>();
    bar->setInterceptsMouseClicks (false, true);
    bar->setSize (0, sizes::unit);
    return bar;
}

std::unique_ptr<juce::Component> Product::createToolbar()
{
    auto* owner = getFrame();
    return owner != nullptr ? std::make_unique<FrameToolbar> (*owner) : nullptr;
}

PropertySource::Rows Product::getPropertyComponents (void*)
{
    Rows rows;
    rows.push_back (std::make_unique<SafeDefaultButton> (*this));
    rows.push_back (std::make_unique<ParameterPropertyComp> (helpDelay));
    return rows;
}

std::unique_ptr<Preset> Product::createPreset (PresetListBase*)
{
    auto preset = std::make_unique<Preset> (getTypeName(), getFrameworkVersion());

    if (auto* owner = getFrame())
        owner->getPluginParameters().writeToXml (*preset, XmlFlags::preset);

    return preset;
}

void Product::presetLoaded (PresetListBase*, const juce::XmlElement& preset, juce::UndoManager* undo)
{
    if (auto* owner = getFrame())
        owner->getPluginParameters().readFromXml (preset, XmlFlags::preset, undo);
}

juce::File Product::getDefaultFile() const
{
    return getUserDataFolder().getChildFile (getTypeName()).getChildFile ("default.xml");
}

void Product::saveAsDefault()
{
    const auto file = getDefaultFile();
    const juce::WeakReference<Product> self (this);

    if (file.existsAsFile() && (! Dialogs::confirmByMenu ("overwrite current settings?") || self == nullptr))
        return;

    const auto document = createXmlElement();
    writeToParent (*document, XmlFlags::preset);
    writeXmlFile (*document, file);
}

void Product::loadDefault()
{
    if (const auto document = readXmlFile (getDefaultFile()))
        readFromParent (*document, XmlFlags::preset, nullptr);
}

} // namespace vrnx
