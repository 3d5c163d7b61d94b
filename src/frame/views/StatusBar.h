#pragma once

#include "ui/HelpRenderer.h"
#include "ui/look/BevelOverlayComp.h"

namespace vrnx
{

/** The strip at the foot of the editor, which holds the current help.

    It is a help renderer that shows nothing, so that the help inside it cannot ask to be replaced.
*/
class StatusBar : public BevelOverlayComp,
                  public HelpRenderer
{
};

} // namespace vrnx
