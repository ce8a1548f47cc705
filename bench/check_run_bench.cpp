// Whole check runs per second, one benchmark per support type: the record's operations as
// RunCheck drives them (each recomputing the loads it needs), and the one check of a pane
// (geometry rule, transfer, each step once, every intermediate value kept) that the front ends
// run, under each edition of the codes. Their ratio is the cost of the pane model against the
// bare operations.
#include <benchmark/benchmark.h>

#include "check_run.h"
#include "geometry_rule.h"
#include "pane_check.h"

namespace {

Pane BenchPane(SupportType support)
{
    Pane pane = kDefaultPane;
    pane.support = support;
    if (support == SupportType::SixPoints)
        pane.b = 3000.0f; // the default sides give a six-point ratio outside its window
    return pane;
}

void BM_WholeCheck(benchmark::State& state)
{
    Pane pane = BenchPane(static_cast<SupportType>(state.range(0)));
    CGlassCalc calc;
    TransferPane(pane, calc);
    for (auto _ : state) {
        // Vary the height a little so that nothing can be hoisted out of the loop.
        calc.m_height = 30.0f + static_cast<float>(state.iterations() % 7);
        const bool valid = ApplyGeometryRule(pane).valid();
        benchmark::DoNotOptimize(valid);
        CheckResults results = RunCheck(calc);
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CheckPane(benchmark::State& state)
{
    Pane pane = BenchPane(static_cast<SupportType>(state.range(0)));
    pane.codes = static_cast<CodeEdition>(state.range(1));
    CGlassCalc calc;
    for (auto _ : state) {
        pane.height = 30.0f + static_cast<float>(state.iterations() % 7);
        PaneRun run = CheckPane(pane, calc);
        benchmark::DoNotOptimize(run);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_WholeCheck)->DenseRange(0, 7)->ArgName("support");
// codes 0 is the 2003 edition, 1 the current one.
BENCHMARK(BM_CheckPane)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}})
    ->ArgNames({"support", "codes"});
