// SPDX-License-Identifier: MIT
// The cost of one tracing tick on the 561 x 577 picture, for a curve inside the
// picture (1 : 1) and for curves billions of pixels away, whose segments the
// picture must clip away without walking them. Google Benchmark gives each
// figure; the closing lines give the far ratios against 1 : 1 measured side by
// side (A B A B ...), as the median of the pairwise ratios.
#include "commands/parameter_entry.h"
#include "commands/reference_scene.h"
#include "model/tracing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace rozvinka;

struct Tracing
{
    CurveState state;
    LazyPicture picture { 561, 577 };

    Tracing(const char *d, const char *r)
    {
        AcceptParameters(state, d, r);
        DrawReferenceScene(picture.get(), state);
    }

    // One tick, going round the curve again and again.
    void tick()
    {
        if (state.currentAngle >= 360.0)
            state.currentAngle = 0.0;
        benchmark::DoNotOptimize(AdvanceTracing(state, picture));
    }
};

struct Ratio
{
    const char *name;
    const char *d;
    const char *r;
};
const Ratio ratios[] = { { "1:1", "1", "1" }, { "2147483647:1", "2147483647", "1" },
    { "-2147483648:1", "-2147483648", "1" }, { "1:-2147483648", "1", "-2147483648" } };

void tickBenchmark(benchmark::State &run, const Ratio &ratio)
{
    Tracing tracing(ratio.d, ratio.r);
    for (auto _ : run)
        tracing.tick();
}

double nanosecondsPerTick(Tracing &tracing, int ticks)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ticks; ++i)
        tracing.tick();
    const std::chrono::duration<double, std::nano> elapsed
        = std::chrono::steady_clock::now() - start;
    return elapsed.count() / ticks;
}

void printSideBySide()
{
    constexpr int rounds = 41;
    constexpr int ticksPerRound = 3600;
    Tracing near(ratios[0].d, ratios[0].r);
    std::printf("\nSide by side against 1:1 (median of %d pairwise ratios):\n", rounds);
    for (const Ratio &far : ratios) {
        if (&far == &ratios[0])
            continue;
        Tracing distant(far.d, far.r);
        std::vector<double> quotients;
        for (int round = 0; round < rounds; ++round) {
            const double a = nanosecondsPerTick(near, ticksPerRound);
            const double b = nanosecondsPerTick(distant, ticksPerRound);
            quotients.push_back(b / a);
        }
        std::nth_element(quotients.begin(), quotients.begin() + rounds / 2, quotients.end());
        std::printf("  %-14s / 1:1 = %.3f\n", far.name, quotients[rounds / 2]);
    }
}

} // namespace

int main(int argc, char **argv)
{
    for (const Ratio &ratio : ratios)
        benchmark::RegisterBenchmark((std::string("Tick/") + ratio.name).c_str(),
            [&ratio](benchmark::State &run) { tickBenchmark(run, ratio); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSideBySide();
    return 0;
}
