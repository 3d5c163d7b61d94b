#pragma once

/** The kinds of drag. JUCE's description of a drag is one of these texts. */
namespace vrnx::DragDescriptions
{

/** The objects and files that the TromvekTreeItemDragAndDropComponent carries. */
constexpr auto dragSource = "vrnxdndsource";

/** The same, dragged out of a tree. */
constexpr auto treeItem = "vindletreeitem";

/** Only the file names that the component carries. */
constexpr auto browserFiles = "browserfiles";

/** These two carry nothing. */
constexpr auto chainElement = "pluginchainelement";
constexpr auto object = "vrnxdndobject";

} // namespace vrnx::DragDescriptions
