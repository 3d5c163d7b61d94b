/*
 * Feeds short blocks with known peaks to a meter and checks the outcome as levels, as a fall over
 * timer callbacks and as coloured pixels. Pushing samples raises a level at once, but it falls as
 * the shared timer ticks, and then only while a view of the meter is visible.
 */
#include "engine/routing/views/MeterGUI.h"
#include "support/Messages.h"
#include "ui/look/Style.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

void pushPeaks (Meter& meter, std::initializer_list<float> peaks)
{
    juce::AudioBuffer<float> samples ((int) peaks.size(), 4);
    samples.clear();
    int channel = 0;

    for (const auto peak : peaks)
        samples.setSample (channel++, 2, peak);

    meter.pushSamples (samples);
}

TEST (Meters, HoldTheRootOfThePeakAndFallOnlyWhileShown)
{
    Meter meter;
    meter.setNumChannels (2);
    pushPeaks (meter, { 1.0f, -0.25f, 1.0f });
    // The lower 0.5 does not pull the held level down and the infinite peak is ignored, as is the
    // third channel of the block before. Levels are square roots: -0.25 gives 0.5.
    pushPeaks (meter, { 0.5f, std::numeric_limits<float>::infinity() });

    MeterGUI view (meter);
    const auto timer = MeterRepainter::getInstance();
    timer->timerCallback();
    EXPECT_EQ (meter.getLevel (0), 1.0f);
    EXPECT_EQ (meter.getLevel (1), 0.5f);

    view.setVisible (true);
    int ticks = 0;

    for (; meter.getLevel (0) > 0.0f && ticks < 100; ++ticks)
        timer->timerCallback();

    EXPECT_EQ (ticks, 41);
    EXPECT_EQ (meter.getLevel (1), 0.0f);
}

TEST (Meters, AreDrawnAsBarsAlongTheLongerSide)
{
    auto meter = std::make_unique<Meter>();
    meter->setNumChannels (2);
    pushPeaks (*meter, { 0.25f, 2.25f });
    MeterGUI view (*meter);

    const auto colouredArea = [&] (int width, int height)
    {
        view.setSize (width, height);
        const auto image = view.createComponentSnapshot (view.getLocalBounds());
        juce::RectangleList<int> area;

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (image.getPixelAt (x, y) == colours::accentBlue)
                    area.add (x, y, 1, 1);

        return area;
    };

    const auto expectBars = [] (juce::RectangleList<int> area, std::initializer_list<juce::Rectangle<int>> bars)
    {
        for (const auto& bar : bars)
        {
            EXPECT_TRUE (area.containsRectangle (bar));
            area.subtract (bar);
        }

        EXPECT_TRUE (area.isEmpty());
    };

    // Level sqrt(0.25) = 0.5 fills 20 of 40 pixels, and sqrt(2.25) = 1.5 is cut to the full
    // length. At a width of 11 each bar gets 5 pixels and one column stays empty.
    expectBars (colouredArea (40, 10), { { 0, 0, 20, 5 }, { 0, 5, 40, 5 } });
    expectBars (colouredArea (11, 40), { { 0, 20, 5, 20 }, { 5, 0, 5, 40 } });

    meter.reset();
    expectBars (colouredArea (40, 10), {});
}

TEST (Meters, TheSharedTimerEndsWithItsLastClientEvenDuringItsCallback)
{
    struct Client : MultiClientTimerClient
    {
        // Destroys the client while its own callback is running, so nothing here may touch a
        // member afterwards.
        void timerCallback() override { self->reset(); }
        std::unique_ptr<Client>* self = nullptr;
    };

    for (int round = 0; round < 2; ++round)
    {
        auto client = std::make_unique<Client>();
        client->self = &client;
        // A weak pointer, so that the test does not keep the timer alive itself.
        const std::weak_ptr<MultiClientTimer> timer = MultiClientTimer::getDefault();

        ASSERT_TRUE (runUntil ([&] { return client == nullptr; }));
        EXPECT_TRUE (timer.expired());
    }
}

} // namespace
} // namespace vrnx::test
