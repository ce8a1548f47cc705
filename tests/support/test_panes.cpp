#include "test_panes.h"

#include "pane_check.h"

namespace {

const GoldenCase kGolden[] = {
    {"TwoEdges", SupportType::TwoEdges, 1500, "1500", "0.125", "0.01302", "25", "42.8293",
     "39.7191", "-34.6597"},
    {"ThreeEdges", SupportType::ThreeEdges, 1500, "1500", "0.10985", "0.0120125", "25", "37.6384",
     "34.9051", "-31.9777"},
    {"FourEdges", SupportType::FourEdges, 1500, "1500", "0.0442", "0.00406", "25", "15.1444",
     "14.0447", "10.8079"},
    {"FourPoints", SupportType::FourPoints, 1500, "1250", "0.154", "0.02603", "20.8333", "41.8635",
     "38.5749", "-40.4505"},
    {"SixPoints", SupportType::SixPoints, 3000, "1375", "0.332727", "0.0148824", "22.9167",
     "-102.807", "-94.9453", "-30.8742"},
    {"TwoPointsOneSlot", SupportType::TwoPointsOneSlot, 1500, "1250", "0.166", "0.0212188",
     "22.9167", "45.1256", "41.5808", "-32.9738"},
    {"OnePointTwoSlots", SupportType::OnePointTwoSlots, 1500, "1375", "0.112833", "0.0122938",
     "22.9167", "34.8635", "32.1975", "-25.504"},
    {"FourCornersClamped", SupportType::FourCornersClamped, 1500, "1250", "0.0975", "0.0125",
     "20.8333", "26.5045", "24.4224", "19.4249"},
};

} // namespace

std::span<const GoldenCase> GoldenCases()
{
    return kGolden;
}

const GoldenCase& GoldenOf(SupportType support)
{
    return kGolden[static_cast<std::size_t>(support)];
}

Pane GoldenPane(const GoldenCase& golden)
{
    Pane pane = kDefaultPane;
    pane.support = golden.support;
    pane.b = golden.b;
    return pane;
}

CGlassCalc RecordOf(const Pane& pane)
{
    CGlassCalc calc;
    TransferPane(pane, calc);
    return calc;
}

PaneRun RunOf(const Pane& pane)
{
    CGlassCalc calc;
    return CheckPane(pane, calc);
}

void PrintTo(const GoldenCase& golden, std::ostream* out)
{
    *out << golden.name;
}
