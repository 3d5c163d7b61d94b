#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** The icon set: the named paths of data/icons.svg, which is compiled into the program.

    One instance for the process, deleted at shutdown. Message thread only.
*/
class SVGIcon : public juce::DeletedAtShutdown
{
public:
    ~SVGIcon() override;

    /** Empty if the set has no icon of that name. */
    juce::Path getIconPath (const juce::String& name);

    /** The icon at its usual size, for a menu item. Null for an empty name. */
    std::unique_ptr<juce::Drawable> createIconDrawable (const juce::String& name, bool highlighted);

    JUCE_DECLARE_SINGLETON (SVGIcon, false)

private:
    SVGIcon();

    const juce::XmlElement* findIcon (const juce::String& name) const;

    std::unique_ptr<juce::XmlElement> document;
    std::map<juce::String, juce::Path> paths;
};

} // namespace vrnx
