/*
 * Registers factories by group and uses them to make products, either from a stored element or
 * from the user's choice in a menu. The order of registration matters: groups and factories are
 * searched from the newest, and the menu begins with the newest group.
 */
#include "core/XmlAbleFactoryManager.h"

#include "core/Backwards.h"
#include "ui/Dialogs.h"
#include "ui/look/SVGIcon.h"

namespace vrnx
{

namespace
{
constexpr int firstMenuId = 1;
}

void XmlAbleFactoryManager::addFactory (XmlAbleFactory* factory, const juce::String& groupName)
{
    for (auto& group : groups)
    {
        if (group.name == groupName)
        {
            group.factories.addIfNotAlreadyThere (factory);
            return;
        }
    }

    groups.push_back ({ groupName, { factory } });
}

void XmlAbleFactoryManager::addAllFrom (const XmlAbleFactoryManager& other, const juce::String& groupName)
{
    // The groups are copied because other may be this registry, which addFactory changes. Walking
    // backwards reverses the order: A (1, 2) and B (3) arrive in an empty registry as B (3) and A
    // (2, 1).
    for (const auto& group : backwards (std::vector<Group> (other.groups)))
        for (const auto& factory : backwards (group.factories))
            addFactory (factory, groupName.isNotEmpty() ? groupName : group.name);
}

std::unique_ptr<XmlAbleFactoryProduct> XmlAbleFactoryManager::createFromXml (const juce::XmlElement& element) const
{
    if (groups.empty())
        return nullptr;

    for (const auto& factory : backwards (groups.back().factories))
        if (factory != nullptr && factory->canCreateFrom (&element))
            if (auto product = factory->create (&element))
                return product;

    return nullptr;
}

std::unique_ptr<XmlAbleFactoryProduct> XmlAbleFactoryManager::showCreateMenu (int context) const
{
    const auto factories = getFactoriesInMenuOrder();
    juce::PopupMenu menu;

    for (int i = 0; i < factories.size(); ++i)
        if (const auto factory = factories[i]; factory != nullptr && factory->isAvailableFor (context))
            menu.addItem (firstMenuId + i, factory->getMenuText(), true, false,
                          SVGIcon::getInstance()->createIconDrawable (factory->getTypeName(), false));

    // An id of 0 gives index -1, for which juce::Array returns a null reference. A factory deleted
    // while the menu was open is null here too.
    const auto chosen = factories[Dialogs::showMenu (menu) - firstMenuId];
    return chosen != nullptr ? chosen->create (nullptr) : nullptr;
}

XmlAbleFactoryManager::Factories XmlAbleFactoryManager::getFactoriesInMenuOrder() const
{
    Factories factories;

    for (const auto& group : backwards (groups))
        factories.addArray (group.factories);

    return factories;
}

} // namespace vrnx
