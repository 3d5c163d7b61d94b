#include "ui/look/SVGIcon.h"

#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
constexpr auto iconDocument =
#include "icons.svg.inc"
    ;
} // namespace

JUCE_IMPLEMENT_SINGLETON (SVGIcon)

SVGIcon::SVGIcon() : document (juce::parseXML (iconDocument)) {}

SVGIcon::~SVGIcon()
{
    clearSingletonInstance();
}

juce::Path SVGIcon::getIconPath (const juce::String& name)
{
    if (const auto cached = paths.find (name); cached != paths.end())
        return cached->second;

    if (const auto* icon = findIcon (name))
        return paths[name] = juce::Drawable::parseSVGPath (icon->getStringAttribute ("d"));

    return {};
}

std::unique_ptr<juce::Drawable> SVGIcon::createIconDrawable (const juce::String& name, bool highlighted)
{
    if (name.isEmpty())
        return nullptr;

    auto path = getIconPath (name);

    if (! path.getBounds().isEmpty())
        path.scaleToFit (0, 0, sizes::unit, sizes::unit, true);

    auto drawable = std::make_unique<juce::DrawablePath>();
    drawable->setPath (path);
    drawable->setFill (highlighted ? colours::accentBlue : colours::textLight);
    return drawable;
}

const juce::XmlElement* SVGIcon::findIcon (const juce::String& name) const
{
    return document->getChildByName ("g")->getChildByAttribute ("id", name);
}

} // namespace vrnx
