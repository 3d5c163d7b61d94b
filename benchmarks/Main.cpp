/*
 * Runs the registered benchmarks inside a Scratch and JUCE's initialiser, which are destroyed in
 * reverse order afterwards.
 */
#include "support/Scratch.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    const vrnx::test::Scratch scratch;
    const juce::ScopedJuceInitialiser_GUI library;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
