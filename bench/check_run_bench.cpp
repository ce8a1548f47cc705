// Whole check runs per second, one benchmark per support type: geometry rule, coefficients,
// the three checks and both loads, as a front end drives them for each pane.
#include <benchmark/benchmark.h>

#include "check_run.h"
#include "default_pane.h"
#include "geometry_rule.h"

namespace {

void BM_WholeCheck(benchmark::State& state)
{
    const auto support = static_cast<SupportType>(state.range(0));
    CGlassCalc calc = DefaultPane();
    calc.m_support = support;
    if (support == SupportType::SixPoints)
        calc.m_b = 3000.0f; // the default sides give a six-point ratio outside its window
    for (auto _ : state) {
        // Vary the height a little so that nothing can be hoisted out of the loop.
        calc.m_height = 30.0f + static_cast<float>(state.iterations() % 7);
        std::uint32_t thickness2 = calc.m_thickness2;
        const bool valid =
            IsGeometryValid(calc.m_support, calc.m_a, calc.m_b, calc.m_c, calc.m_d, thickness2);
        benchmark::DoNotOptimize(valid);
        CheckResults results = RunCheck(calc);
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_WholeCheck)->DenseRange(0, 7)->ArgName("support");
