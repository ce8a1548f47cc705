// The engine's promise under hostile input: a value outside the formulas' domain never passes a
// check it reaches, whatever the support type, build, glass kind, code edition and load mode,
// neither through
// the front ends' path (CheckPane, geometry rule first) nor through the record's own operations
// (RunCheck, no geometry rule). A hostile-input review found each of the named cases passing.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <string>

#include "check_run.h"
#include "field_text.h"
#include "geometry_rule.h"
#include "pane_check.h"
#include "pane_inputs.h"
#include "test_panes.h"
#include "vocabulary.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFloatDenormal = std::numeric_limits<float>::denorm_min();

// What a hostile value must do to the checks it reaches.
enum class Expect {
    Fails,    // outside the domain: every check it reaches fails
    LikeZero, // another spelling of 0: checks exactly as 0 does
    Defined,  // inside the domain, however odd: a check may pass, but only with finite figures
};

struct HostileValue {
    const char* name;
    double value;
    Expect expect;
};

const HostileValue kHostileNumbers[] = {
    {"NaN", kNaN, Expect::Fails},
    {"PlusInfinity", kInf, Expect::Fails},
    {"MinusInfinity", -kInf, Expect::Fails},
    {"MinusOne", -1.0, Expect::Fails},
    {"MinusLargestFloat", -FLT_MAX, Expect::Fails},
    {"MinusSmallestNormal", -FLT_MIN, Expect::Fails}, // a given load of it stays negative
    {"LargestFloat", FLT_MAX, Expect::Defined},
    {"MinusZero", -0.0, Expect::LikeZero},
    {"Denormal", kFloatDenormal, Expect::Defined},
};

const HostileValue kHostileWholes[] = {
    {"Largest", 4294967295.0, Expect::Fails},
    {"AMetre", 1000.0, Expect::Fails},
    {"JustAboveTheRange", 101.0, Expect::Fails},
};

const HostileValue kHostileChoices[] = {
    {"MinusOne", -1.0, Expect::Fails},
    {"Eight", 8.0, Expect::Fails}, // past the last value of every enumeration
    {"Lowest", INT_MIN, Expect::Fails},
    {"Highest", INT_MAX, Expect::Fails},
};

std::span<const HostileValue> HostileValuesOf(InputKind kind)
{
    switch (kind) {
    case InputKind::Number: return kHostileNumbers;
    case InputKind::Whole: return kHostileWholes;
    case InputKind::Choice: return kHostileChoices;
    case InputKind::Flag: return {}; // a bool holds nothing but yes and no
    }
    return {};
}

// The results of a check that reach its verdict: ply 2 only for a laminated or insulating pane.
struct Reached {
    bool stress1 = true;
    bool stress2 = true;
    bool deflection = true;
};

// A glass kind reaches the stress of its own ply only, a given design load the two stresses.
Reached ReachedBy(PaneInput input, const Pane& pane)
{
    Reached reached;
    reached.stress2 = pane.build != GlassBuild::Monolithic;
    if (input == PaneInput::Kind1)
        reached.stress2 = reached.deflection = false;
    if (input == PaneInput::Kind2)
        reached.stress1 = reached.deflection = false;
    if (input == PaneInput::DesignLoad)
        reached.deflection = false;
    return reached;
}

// A pane of every support type, build and kind that passes all its checks, so that a hostile
// value has a pass to spoil: the opening pane with 19 mm plies of the kind.
Pane BasePane(const GoldenCase& golden, GlassBuild build, GlassKind kind, CodeEdition codes,
              bool directLoad)
{
    Pane pane = GoldenPane(golden);
    pane.codes = codes;
    pane.build = build;
    pane.kind1 = pane.kind2 = kind;
    pane.thickness1 = pane.thickness2 = 19;
    pane.directLoad = directLoad;
    pane.charLoad = 1.0f;
    pane.designLoad = 1.4f;
    return pane;
}

std::string CaseName(const Pane& pane, PaneInput input, const char* value)
{
    std::ostringstream text;
    text << Key(pane.support) << ", build " << static_cast<int>(pane.build) << ", kind "
         << static_cast<int>(pane.kind1) << ", edition " << static_cast<int>(pane.codes)
         << (pane.directLoad ? ", direct loads" : "") << ": " << Describe(input).key << " = "
         << value;
    return text.str();
}

void ExpectFailsWhereReached(const CheckResults& r, const Reached& reached, const std::string& what)
{
    if (reached.stress1) {
        EXPECT_FALSE(Passes(r.stress1)) << what << ": stress 1 " << r.stress1;
    }
    if (reached.stress2) {
        EXPECT_FALSE(Passes(r.stress2)) << what << ": stress 2 " << r.stress2;
    }
    if (reached.deflection) {
        EXPECT_FALSE(Passes(r.deflection)) << what << ": deflection " << r.deflection;
    }
}

// A pass is always a pass with finite figures under finite loads.
void ExpectOnlyDefinedPasses(const CheckResults& r, const std::string& what)
{
    const bool anyPass = Passes(r.stress1) || Passes(r.stress2) || Passes(r.deflection);
    if (!anyPass)
        return;
    EXPECT_TRUE(std::isfinite(r.charLoad) && r.charLoad >= 0.0) << what << ": " << r.charLoad;
    EXPECT_TRUE(std::isfinite(r.designLoad) && r.designLoad >= 0.0) << what << ": " << r.designLoad;
    for (double result : {r.stress1, r.stress2, r.deflection})
        EXPECT_FALSE(Passes(result) && !std::isfinite(result)) << what;
}

std::string Figures(const CheckResults& r)
{
    return FormatFloatField(r.stress1) + " " + FormatFloatField(r.stress2) + " " +
           FormatFloatField(r.deflection) + " " + FormatFloatField(r.charLoad) + " " +
           FormatFloatField(r.designLoad);
}

// Equal figures and verdicts; the sign of a zero is no difference.
bool SameFigures(const CheckResults& x, const CheckResults& y)
{
    const auto same = [](double u, double v) { return u == v || (std::isnan(u) && std::isnan(v)); };
    return same(x.stress1, y.stress1) && same(x.stress2, y.stress2) &&
           same(x.deflection, y.deflection) && same(x.charLoad, y.charLoad) &&
           same(x.designLoad, y.designLoad);
}

// The check as the front ends run it; nothing when the geometry rule refuses the pane.
std::optional<CheckResults> FrontEndCheck(const Pane& pane)
{
    CGlassCalc calc;
    const PaneRun run = CheckPane(pane, calc);
    if (!run.checked())
        return std::nullopt;
    return run.steps.results;
}

// The record's own operations on the transferred pane, with no geometry rule before them.
CheckResults RecordCheck(const Pane& pane)
{
    CGlassCalc calc = RecordOf(pane);
    return RunCheck(calc);
}

void ExpectHostileValue(const Pane& base, PaneInput input, const HostileValue& hostile)
{
    Pane pane = base;
    SetValue(pane, input, hostile.value);
    const std::string what = CaseName(pane, input, hostile.name);
    const std::optional<CheckResults> frontEnd = FrontEndCheck(pane);
    const CheckResults record = RecordCheck(pane);
    switch (hostile.expect) {
    case Expect::Fails:
        if (frontEnd)
            ExpectFailsWhereReached(*frontEnd, ReachedBy(input, pane), what + " (CheckPane)");
        ExpectFailsWhereReached(record, ReachedBy(input, pane), what + " (RunCheck)");
        break;
    case Expect::LikeZero: {
        Pane zero = base;
        SetValue(zero, input, 0.0);
        EXPECT_EQ(frontEnd.has_value(), FrontEndCheck(zero).has_value()) << what;
        const CheckResults zeroRecord = RecordCheck(zero);
        EXPECT_TRUE(SameFigures(record, zeroRecord))
            << what << ": " << Figures(record) << " against " << Figures(zeroRecord);
        break;
    }
    case Expect::Defined:
        if (frontEnd)
            ExpectOnlyDefinedPasses(*frontEnd, what + " (CheckPane)");
        ExpectOnlyDefinedPasses(record, what + " (RunCheck)");
        break;
    }
}

// Every hostile value of every input the pane uses.
void ExpectHostileValues(const Pane& base)
{
    const CheckResults ordinary = RecordCheck(base);
    const Reached all = ReachedBy(PaneInput::A, base);
    // Without a pass to spoil the case proves nothing.
    ASSERT_TRUE(Passes(ordinary.stress1) && Passes(ordinary.deflection) &&
                (!all.stress2 || Passes(ordinary.stress2)))
        << CaseName(base, PaneInput::A, "ordinary") << ": " << Figures(ordinary);
    for (int i = 0; i < kPaneInputCount; ++i) {
        const auto input = static_cast<PaneInput>(i);
        if (!Uses(base, input))
            continue;
        for (const HostileValue& hostile : HostileValuesOf(Describe(input).kind))
            ExpectHostileValue(base, input, hostile);
    }
}

TEST(HostileInputs, NothingOutsideTheDomainPasses)
{
    for (const GoldenCase& golden : GoldenCases())
        for (const Term& build : kBuildTerms)
            for (const Term& kind : kKindTerms)
                for (const Term& codes : kCodesTerms)
                    for (bool directLoad : {false, true})
                        ExpectHostileValues(BasePane(golden, static_cast<GlassBuild>(build.value),
                                                     static_cast<GlassKind>(kind.value),
                                                     static_cast<CodeEdition>(codes.value),
                                                     directLoad));
}

TEST(HostileInputs, AnEditionOutsideTheTwoFailsEveryCheck)
{
    for (const HostileValue& hostile : kHostileChoices) {
        Pane pane = kDefaultPane;
        pane.codes = static_cast<CodeEdition>(hostile.value);
        ExpectFailsWhereReached(RecordCheck(pane), {}, hostile.name);
    }
}

// The cases the review found passing, each as it was found from the opening pane, with the
// checks its hostile value reaches.
struct FoundCase {
    const char* name;
    void (*make)(Pane& pane);
    Reached reached = {};
};

// A design load reaches the stresses alone.
constexpr Reached kStresses{true, true, false};

const FoundCase kFound[] = {
    {"FourEdgesWithBNotANumber", [](Pane& p) { p.b = static_cast<float>(kNaN); }},
    {"FourCornersClampedWithBNotANumber",
     [](Pane& p) {
         p.support = SupportType::FourCornersClamped;
         p.b = static_cast<float>(kNaN);
     }},
    {"UnknownKindUnderNegativeDesignLoad",
     [](Pane& p) {
         p.kind1 = p.kind2 = static_cast<GlassKind>(7);
         p.directLoad = true;
         p.charLoad = 1.0f;
         p.designLoad = -1.5f;
     },
     kStresses},
    {"UnknownKindUnderMinusInfiniteDesignLoad",
     [](Pane& p) {
         p.kind1 = p.kind2 = static_cast<GlassKind>(7);
         p.directLoad = true;
         p.charLoad = 1.0f;
         p.designLoad = -std::numeric_limits<float>::infinity();
     },
     kStresses},
    {"NegativeWindPressureBehindTheLowerBound", [](Pane& p) { p.windPressure = -0.45f; }},
    {"MinusInfiniteWindPressureBehindTheLowerBound",
     [](Pane& p) { p.windPressure = -std::numeric_limits<float>::infinity(); }},
    {"NegativePressureAndShapeCoefficientMultiplied",
     [](Pane& p) {
         p.windPressure = -0.45f;
         p.shapeCoeff = -1.2f;
     }},
    {"NegativeSidesUnderOpposedDirectLoads",
     [](Pane& p) {
         p.a = p.b = -1500.0f;
         p.directLoad = true;
         p.charLoad = -1.0f; // −0.001 and 0.001 N/mm² in the record
         p.designLoad = 1.0f;
     }},
    {"Ply1Of4294967295mm", [](Pane& p) { p.thickness1 = 4294967295u; }},
};

class FoundPasses : public testing::TestWithParam<FoundCase> {};

TEST_P(FoundPasses, NowFailTheChecksTheyReach)
{
    const FoundCase& found = GetParam();
    Pane pane = kDefaultPane;
    found.make(pane);
    const std::optional<CheckResults> frontEnd = FrontEndCheck(pane);
    if (frontEnd)
        ExpectFailsWhereReached(*frontEnd, found.reached, "CheckPane");
    ExpectFailsWhereReached(RecordCheck(pane), found.reached, "RunCheck");
}

INSTANTIATE_TEST_SUITE_P(HostileInputs, FoundPasses, testing::ValuesIn(kFound),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(HostileInputs, GeometryRuleRefusesUnusableSidesOnlyWhereTheSupportReadsThem)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CheckGeometry(SupportType::FourEdges, 1500, nan, 125, 125).fault,
              GeometryFault::UnusableSide);
    EXPECT_EQ(CheckGeometry(SupportType::FourEdges, -1500, -1500, 125, 125).fault,
              GeometryFault::UnusableSide);
    EXPECT_EQ(CheckGeometry(SupportType::FourPoints, 1500, 1500, 125, -1).fault,
              GeometryFault::UnusableSide);
    EXPECT_EQ(CheckGeometry(SupportType::TwoEdges, 1500, 0, 0, 0).fault, GeometryFault::None);
    // Two opposite edges read a alone, four edges no edge distance.
    EXPECT_TRUE(CheckGeometry(SupportType::TwoEdges, 1500, nan, -1, nan).valid());
    EXPECT_TRUE(CheckGeometry(SupportType::FourEdges, 1500, 1500, nan, -1).valid());
}

TEST(HostileInputs, AThicknessAtTheTopOfItsRangeStillChecks)
{
    Pane pane = kDefaultPane;
    pane.thickness1 = pane.thickness2 = 100;
    const CheckResults r = RecordCheck(pane);
    EXPECT_TRUE(Passes(r.stress1) && Passes(r.stress2) && Passes(r.deflection)) << Figures(r);
}

} // namespace
