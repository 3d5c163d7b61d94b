/*
 * Builds the editor on a scratcher, double-clicks in the loop view, then destroys the scratcher
 * and has the editor laid out and painted without it.
 */
#include "instrument/Scratcher.h"
#include "instrument/views/ScratcherGUI.h"
#include "support/Messages.h"
#include "support/Mouse.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

TEST (ScratcherView, ShowsTheLoopAboveTheTimeMovesTheStartMarkerAndOutlivesItsScratcher)
{
    auto scratcher = std::make_unique<Scratcher>();
    ScratcherGUI editor (*scratcher);
    editor.setSize (800, 600);

    EXPECT_EQ (editor.getChildComponent (0)->getBounds(), juce::Rectangle<int> (0, 0, 800, 582));
    EXPECT_EQ (editor.getChildComponent (1)->getBounds(), juce::Rectangle<int> (0, 582, 800, 18));

    auto& loopView = *scratcher->getLoop().getView();
    // 200 of 800 pixels is a quarter of the width, hence 0.25.
    loopView.mouseDoubleClick (mouseEvent (loopView, { 200, 50 }));
    EXPECT_EQ (scratcher->getStartMarker().getPosition(), 0.25);

    // The editor still refers to the scratcher at this point and must let go by itself.
    scratcher.reset();
    deliverMessages();
    editor.setSize (400, 300);
    EXPECT_TRUE (editor.createComponentSnapshot (editor.getLocalBounds()).isValid());
}

} // namespace
} // namespace vrnx::test
