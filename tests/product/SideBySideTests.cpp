#include "frame/views/VRNXFrameGUI.h"
#include "instrument/views/ScratcherGUI.h"
#include "support/Buttons.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/QuenzaInstance.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

struct OpenInstance : QuenzaInstance
{
    double getTime() const { return scratcher.getTimeParameter().getValue(); }

    VRNXFrameGUI editor { *frame };
};

TEST (SideBySide, EachEditorEditsItsOwnInstanceAndOneMayGoWhileItsMenuIsOpen)
{
    ScriptedUser user;
    auto first = std::make_unique<OpenInstance>();
    OpenInstance second;
    const auto usualTime = second.getTime();

    turnWheel (*findInside<ToolbarSlider> (second.editor), 1.0f);
    EXPECT_GT (second.getTime(), usualTime);
    EXPECT_EQ (first->getTime(), usualTime);
    EXPECT_FALSE (first->frame->getHistory().canUndo());

    user.whileAsked = [&] { first.reset(); };
    click (*findInside<AudioPartGUI> (first->editor), {}, rightButton);
    ASSERT_EQ (first, nullptr);

    deliverMessages();
    press (second.editor, "undo");
    EXPECT_NEAR (second.getTime(), usualTime, 1e-9);
    EXPECT_NE (dynamic_cast<VindleLook*> (&second.editor.getLookAndFeel()), nullptr);
}

} // namespace
} // namespace vrnx::test
