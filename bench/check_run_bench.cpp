// Whole check runs per second, one benchmark per support type: geometry rule, coefficients,
// the three checks and both loads, as a front end drives them for each pane.
#include <benchmark/benchmark.h>

#include "check_run.h"
#include "geometry_rule.h"

namespace {

CGlassCalc DefaultPane(SupportType support)
{
    CGlassCalc calc;
    calc.m_terrain = TerrainCategory::C;
    calc.m_shapeCoeff = 1.2f;
    calc.m_windPressure = 0.45f;
    calc.m_height = 30.0f;
    calc.m_seismicLevel = SeismicLevel::Degree8;
    calc.m_support = support;
    calc.m_build = GlassBuild::Insulating;
    calc.m_thickness1 = 5;
    calc.m_kind1 = GlassKind::Tempered;
    calc.m_thickness2 = 5;
    calc.m_kind2 = GlassKind::Tempered;
    calc.m_a = 1500.0f;
    calc.m_b = support == SupportType::SixPoints ? 3000.0f : 1500.0f;
    calc.m_c = 125.0f;
    calc.m_d = 125.0f;
    calc.m_minLoad075 = true;
    return calc;
}

void BM_WholeCheck(benchmark::State& state)
{
    const auto support = static_cast<SupportType>(state.range(0));
    CGlassCalc calc = DefaultPane(support);
    for (auto _ : state) {
        // Vary the height a little so that nothing can be hoisted out of the loop.
        calc.m_height = 30.0f + static_cast<float>(state.iterations() % 7);
        std::uint32_t thickness2 = calc.m_thickness2;
        const bool valid = IsGeometryValid(calc.m_support, calc.m_a, calc.m_b, calc.m_c, calc.m_d,
                                           thickness2);
        benchmark::DoNotOptimize(valid);
        CheckResults results = RunCheck(calc);
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_WholeCheck)->DenseRange(0, 7)->ArgName("support");
