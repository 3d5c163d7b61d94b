/*
 * Checks the equaliser band and the filter state that runs it: frequency response, stability,
 * gliding, block processing, use from two threads, and the text and XML forms of the parameters.
 * BiquadPeakEQCoeffs holds the parameters and derives the design from them and the sample rate. A
 * BiquadFilterState points to such a band and follows its changes frame by frame. The expected
 * responses come from analogue formulas written out here, independent of the code under test.
 */
#include "engine/dsp/BiquadFilterState.h"
#include "support/Tones.h"

#include <thread>

namespace vrnx::test
{
namespace
{

constexpr auto pi = juce::MathConstants<double>::pi;

// Sets a parameter as if the text had been typed: the parameter itself turns the text into a
// value, including its units and limits.
void type (SimpleParameter& parameter, const juce::String& text)
{
    parameter.setValue (parameter.getValueForText (&parameter, text));
}

/** The cookbook's analogue prototypes, at the frequency that the bilinear transform maps the tone to. */
std::complex<double> prototype (BandType shape, double decibels, double q, double corner, double tone)
{
    // Corner and tone are fractions of the sample rate. Dividing by the corner's tangent puts the
    // corner at s = i; there a low pass has the magnitude q, so 2 for a q of 2.
    const std::complex<double> s (0.0, std::tan (pi * tone) / std::tan (pi * corner));
    // The gain is split into two equal factors: -9 dB gives a = 0.596, and a * a = 0.355 is the
    // full gain, reached by the peak at its corner and by the shelves at their far ends. The
    // shelves use a fixed slope and ignore q.
    const auto a = std::pow (10.0, decibels / 40.0), slope = std::sqrt (2.0 * a);
    const auto poles = s * s + s / q + 1.0;

    switch (shape)
    {
        case BandType::peak: return (s * s + s * a / q + 1.0) / (s * s + s / (a * q) + 1.0);
        case BandType::lowShelf: return a * (s * s + slope * s + a) / (a * s * s + slope * s + 1.0);
        case BandType::highShelf: return a * (a * s * s + slope * s + 1.0) / (s * s + slope * s + a);
        case BandType::bandPass: return s / q / poles;
        case BandType::lowPass: return 1.0 / poles;
        case BandType::highPass: return s * s / poles;
        case BandType::notch: return (s * s + 1.0) / poles;
    }

    return {};
}

TEST (Biquad, TypedTextThatIsNotANumberKeepsEachSetting)
{
    BiquadPeakEQCoeffs band (BandType::peak);
    type (band.frequencyParameter, "2000");
    type (band.gainParameter, "-9");
    type (band.widthParameter, "2");

    for (auto* parameter : std::initializer_list<SimpleParameter*> { &band.frequencyParameter, &band.gainParameter,
                                                                     &band.widthParameter })
    {
        const auto before = parameter->getValue();

        // A decimal comma, a foreign unit, nothing at all and a word: for each of them the
        // parameter must return its present value, so that setting the result changes nothing.
        for (const auto* text : { "0,5", "2 q", "", "wide" })
            EXPECT_EQ (parameter->getValueForText (parameter, text), before) << juce::String (text).quoted();
    }
}

TEST (Biquad, EveryTypeHasTheGainAndPhaseOfItsAnaloguePrototype)
{
    for (int number = 0; number < 7; ++number)
        for (const auto rate : { 22050.0, 96000.0 })
            for (const auto hz : { 100.0, 2000.0, 9000.0 })
            {
                SCOPED_TRACE (testing::Message() << "type " << number << ", " << hz << " Hz of " << rate);
                BiquadPeakEQCoeffs band ((BandType) number);
                type (band.frequencyParameter, "2000");
                type (band.gainParameter, "-9");
                type (band.widthParameter, "2");
                band.setSampleRate (rate);

                // Made after the band is fully set up, so the state starts with the final design
                // and has nothing to glide from.
                BiquadFilterState state (&band);
                std::complex<double> response;

                // Only the quotient of the last frame is kept, when the filter's start-up response
                // has died away. As a complex number it holds gain and phase together.
                for (const auto frame : makeTone (hz / rate, 2000))
                    response = toComplex (state.processFrame (frame)) / toComplex (frame);

                const auto expected = prototype ((BandType) number, -9.0, 2.0, 2000.0 / rate, hz / rate);
                EXPECT_LT (std::abs (response - expected), 1e-9);
                EXPECT_NEAR (band.getMagnitudeAt (hz, rate), std::abs (expected), 1e-9);
            }
}

TEST (Biquad, StaysStableAboveHalfTheRateAndWithAbsurdStoredValues)
{
    for (const auto rate : { 0.0, 8000.0, 32000.0, 40000.0 })
        for (const auto stored : { "0", "1e300", "-1e300", "nan" })
        {
            BiquadPeakEQCoeffs band (BandType::lowPass);
            band.frequencyParameter.setValue (1.0);
            // The rate is set after the frequency, so the design has to be worked out anew for a
            // corner that may no longer fit below half the rate.
            band.setSampleRate (rate);

            for (auto* parameter :
                 std::array<Parameter*, 3> { &band.typeParameter, &band.gainParameter, &band.widthParameter })
            {
                // The element comes from the parameter itself, so it is sure to be recognised, and
                // only its value is replaced. Stored values such as "nan" thus arrive without
                // passing through the parsing of typed text.
                const auto element = parameter->createXml ({}, XmlFlags::preset);
                element->setAttribute ("value", stored);
                parameter->readFromXml (*element, XmlFlags::preset, nullptr, {});
            }

            // The triangle within which both poles lie inside the unit circle.
            const auto c = band.getDesign().coefficients;
            // For example, a1 = -1.8 and a2 = 0.81 pass, as 1.8 is less than 1.81. A coefficient
            // that is not a number fails too, since each comparison with it is false.
            EXPECT_TRUE (std::abs (c.a2) < 1.0 && std::abs (c.a1) < 1.0 + c.a2) << rate << " Hz, " << stored;
        }
}

TEST (Biquad, AStateGlidesToAChangedBandUnlessItIsRestarted)
{
    // The first frame after silence is b0, which for a low pass tells the frequency that is in force.
    const auto b0 = [] (double omega) { return (1.0 - std::cos (omega)) / (2.0 + std::sin (omega)); };

    // The width stays at its initial value. The formula above is the low pass for a q of 1, so it
    // holds only as long as that is the initial width.
    BiquadPeakEQCoeffs band (BandType::lowPass);
    band.setSampleRate (48000.0);
    const auto from = band.getOmega();

    BiquadFilterState state (&band);
    // Each frame covers a hundredth of the remaining distance, so after n frames 0.99 to the power
    // of n is left: about 0.37 of it after 100 frames and next to nothing after 3000.
    state.setSmoothing (0.01);
    type (band.frequencyParameter, "5000");
    const auto to = 2.0 * pi * 5000.0 / 48000.0;

    for (const auto numFrames : { 1, 100, 3000 })
    {
        // Each length starts from a fresh copy that has not begun to glide. The silent frames move
        // the glide on but leave the filter's memory empty, so the last frame still shows b0
        // alone.
        auto gliding = state;

        for (int i = 1; i < numFrames; ++i)
            gliding.processFrame ({});

        EXPECT_NEAR (gliding.processFrame ({ 1.0, 1.0 }).channel0, b0 (to + (from - to) * std::pow (0.99, numFrames)),
                     1e-12);
    }

    state.processFrame ({ 1.0, 1.0 });
    // The frame before has started the glide and left its signal in the memory. The exact b0 of
    // the target afterwards shows that restarting drops both.
    state.restart();
    EXPECT_NEAR (state.processFrame ({ 1.0, 1.0 }).channel0, b0 (to), 1e-12);

    state.setCoefficientSource (nullptr);
    EXPECT_EQ (state.processFrame ({ 0.5, 0.25 }).channel0, 0.25);
}

TEST (Biquad, BlocksInSeriesEqualSingleFramesBeforeDuringAndAfterAGlide)
{
    BiquadPeakEQCoeffs high (BandType::highPass), low (BandType::lowPass);
    high.setSampleRate (44100.0);
    low.setSampleRate (44100.0);

    BiquadFilterState first (&high), second (&low);
    second.setSmoothing (0.1);
    // Copied before any frame is processed, so both pairs start out equal and follow the same two
    // bands.
    auto singleFirst = first, singleSecond = second;

    for (int block = 0; block < 12; ++block)
    {
        // The change comes after 150 frames. Only the second state has the smoothing set here;
        // with 0.1 it is practically at its target long before the last block.
        if (block == 3)
            low.frequencyParameter.setValue (0.9);

        // The third argument lets the tone go on from where the previous block ended.
        const auto input = makeTone (0.013, 50, block * 50);
        auto frames = input;
        BiquadFilterState::processInSeries (first, second, frames);

        // The comparison is exact, with no tolerance, so block processing has to give the very
        // same numbers as the first state feeding the second frame by frame.
        for (int i = 0; i < input.size(); ++i)
            ASSERT_EQ (toComplex (frames[i]),
                       toComplex (singleSecond.processFrame (singleFirst.processFrame (input[i]))));
    }
}

TEST (BiquadThreads, AStateOnlyEverSeesWholeDesigns)
{
    BiquadPeakEQCoeffs band (BandType::lowPass);
    band.setSampleRate (44100.0);
    std::atomic<bool> done { false };

    std::thread audio (
        [&]
        {
            BiquadFilterState state (&band);

            // A whole low pass has a gain of exactly 1 for a constant.
            while (! done)
            {
                state.processFrame ({});
                EXPECT_NEAR (band.getMagnitudeAt (0.0, 44100.0), 1.0, 1e-6);
            }
        });

    // Jumps between two far apart frequencies, so that coefficients mixed from two designs would
    // stand out clearly.
    for (int i = 0; i < 2000; ++i)
        band.frequencyParameter.setValue (i % 2);

    done = true;
    // The thread uses the band and the flag by reference, so it must have ended before they go out
    // of scope.
    audio.join();
}

TEST (BiquadParameters, ShowAndReadTheirOwnUnits)
{
    BiquadPeakEQCoeffs band (BandType::peak);
    EXPECT_EQ (band.frequencyParameter.getValueText(), "632.46hz");

    // Values beyond a limit end at that limit, such as 40 dB at 15 and a width of 0.001 at 0.01.
    // The high shelf has to stay the last type typed, because the icon check after the loop
    // depends on it.
    const std::tuple<SimpleParameter&, const char*, const char*> cases[] = {
        { band.frequencyParameter, "440 Hz", "440.00hz" }, { band.frequencyParameter, "-5", "20.00hz" },
        { band.gainParameter, "-6", "-6.00db" },           { band.gainParameter, "40", "15.00db" },
        { band.widthParameter, "1000", "100.00" },         { band.widthParameter, "0.001", "0.01" },
        { band.typeParameter, "High Shelf", "high shelf" }
    };

    for (const auto& [parameter, typed, shown] : cases)
    {
        type (parameter, typed);
        EXPECT_EQ (parameter.getValueText(), shown);
    }

    EXPECT_EQ (band.gainParameter.getIconName(), "hs-gain");
    // A type value between two whole numbers still selects one type, here the notch. A notch has
    // no gain to set, hence the empty icon.
    band.typeParameter.setValue (5.6);
    EXPECT_EQ (band.frequencyParameter.getIconName(), "nt-freq");
    EXPECT_EQ (band.gainParameter.getIconName(), "empty");
}

TEST (BiquadParameters, TheFrequencyIsStoredInHertzInBothFormsAndComesBackUndoably)
{
    BiquadPeakEQCoeffs band (BandType::peak);
    auto& frequency = band.frequencyParameter;
    type (frequency, "5000");

    juce::XmlElement stored ("stored");
    // Writes the same parameter in two forms: first an entry known by its name attribute, then an
    // element with a tag of its own. Both hold hertz, marked as absolute, and not the value that
    // setValue takes.
    frequency.addToXml (stored, XmlFlags::preset, {});
    frequency.writeToParent (stored, XmlFlags::preset);
    EXPECT_EQ (stored.getChildElement (0)->getStringAttribute ("name"), "EQBand-frequency");
    EXPECT_EQ (stored.getChildElement (1)->getTagName(), "biquadfrequencyparameter");

    for (const auto* element : stored.getChildIterator())
    {
        EXPECT_NEAR (element->getDoubleAttribute ("value"), 5000.0, 1e-6);
        EXPECT_EQ (element->getStringAttribute ("absolute"), "1");
    }

    for (const auto listForm : { true, false })
    {
        juce::UndoManager undo;
        // Moves the frequency away to 20 Hz, so that reading 5000 Hz back is a real change that
        // undo and redo can show.
        frequency.setValue (0.0);

        if (listForm)
            frequency.readFromXml (stored, XmlFlags::preset, &undo, {});
        else
            frequency.readFromParent (stored, XmlFlags::preset, &undo);

        undo.undo();
        EXPECT_EQ (frequency.getValueText(), "20.00hz");
        undo.redo();
        EXPECT_EQ (frequency.getValueText(), "5000.00hz");
    }
}

} // namespace
} // namespace vrnx::test
