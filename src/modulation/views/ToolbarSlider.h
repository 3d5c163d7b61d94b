#pragma once

#include "items/views/TromvekDragAndDropTarget.h"
#include "parameters/views/ParameterSlider.h"

namespace vrnx
{

/** The slider of toolbars and panels: modulation sources that are dropped on it are connected to its parameter. */
class ToolbarSlider : public ParameterSlider,
                      public TromvekDragAndDropTarget
{
public:
    ToolbarSlider (Parameter*, const juce::String& label, bool alwaysShowValue);

    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) override;
    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent&) override;
};

} // namespace vrnx
