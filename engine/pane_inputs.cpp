// The table of a pane's inputs. Ranges are the dialog's; the two given loads have none in the
// dialog and must lie from 0 to 1000 kN/m² in a schedule, so that a negative or runaway load is
// refused there instead of turning into a verdict.
#include "pane_inputs.h"

#include <array>
#include <charconv>
#include <type_traits>

#include "code_editions.h"

namespace {

template <class Value> double AsNumber(Value value)
{
    if constexpr (std::is_enum_v<Value>)
        return static_cast<std::underlying_type_t<Value>>(value);
    else
        return static_cast<double>(value);
}

// The value came from a member of the same type (or from a text read by that member's rule),
// so the conversions below are exact.
template <class Value> Value FromNumber(double number)
{
    if constexpr (std::is_enum_v<Value>)
        return static_cast<Value>(static_cast<std::underlying_type_t<Value>>(number));
    else if constexpr (std::is_same_v<Value, bool>)
        return number != 0.0;
    else
        return static_cast<Value>(number);
}

// The access to one member of Pane, made for each row from its pointer to member.
template <auto Member> constexpr InputAccess AccessTo()
{
    using Value = std::remove_cvref_t<decltype(std::declval<Pane&>().*Member)>;
    return {[](const Pane& pane) { return AsNumber(pane.*Member); },
            [](Pane& pane, double number) { pane.*Member = FromNumber<Value>(number); }};
}

using I = PaneInput;
using K = InputKind;
using U = UseCondition;

constexpr std::array<InputDescription, kPaneInputCount> kInputs = {{
    {I::Terrain, "terrain", K::Choice, "", "ground-roughness category", 0, 0, &kTerrainVocabulary,
     U::ComputedLoads, AccessTo<&Pane::terrain>()},
    {I::ShapeCoeff, "shape_coeff", K::Number, "", "wind shape coefficient mu_s", 0, 5, nullptr,
     U::ComputedLoads, AccessTo<&Pane::shapeCoeff>()},
    {I::WindPressure, "wind_pressure", K::Number, "kN/m²", "basic wind pressure W0", 0, 5, nullptr,
     U::ComputedLoads, AccessTo<&Pane::windPressure>()},
    // The wind load grows with the height from the ground and has no value at the ground.
    {I::Height, "height", K::Number, "m",
     "height of the pane above ground (above 0 for computed loads)", 0, 1000, nullptr,
     U::ComputedLoads, AccessTo<&Pane::height>(), "位置标高必须大于0。"},
    {I::SeismicLevel, "seismic", K::Choice, "", "seismic fortification level", 0, 0,
     &kSeismicVocabulary, U::ComputedLoads, AccessTo<&Pane::seismicLevel>()},
    {I::Support, "support", K::Choice, "", "support condition", 0, 0, &kSupportVocabulary,
     U::Always, AccessTo<&Pane::support>()},
    {I::Build, "build", K::Choice, "", "build-up of the pane", 0, 0, &kBuildVocabulary, U::Always,
     AccessTo<&Pane::build>()},
    {I::Thickness1, "t1", K::Whole, "mm", "thickness of ply 1 (the only or the outer ply)", 3, 100,
     nullptr, U::Always, AccessTo<&Pane::thickness1>()},
    {I::Kind1, "kind1", K::Choice, "", "glass kind of ply 1", 0, 0, &kKindVocabulary, U::Always,
     AccessTo<&Pane::kind1>()},
    {I::Thickness2, "t2", K::Whole, "mm", "thickness of ply 2 (the inner ply)", 3, 100, nullptr,
     U::SecondPly, AccessTo<&Pane::thickness2>()},
    {I::Kind2, "kind2", K::Choice, "", "glass kind of ply 2", 0, 0, &kKindVocabulary, U::SecondPly,
     AccessTo<&Pane::kind2>()},
    {I::A, "a", K::Number, "mm", "side a", 0, 50000, nullptr, U::Always, AccessTo<&Pane::a>()},
    {I::B, "b", K::Number, "mm", "side b", 0, 50000, nullptr, U::SupportTakesB,
     AccessTo<&Pane::b>()},
    {I::C, "c", K::Number, "mm", "edge distance of point supports and slots along a", 0, 1000,
     nullptr, U::SupportTakesC, AccessTo<&Pane::c>()},
    {I::D, "d", K::Number, "mm", "edge distance of point supports and slots along b", 0, 1000,
     nullptr, U::SupportTakesD, AccessTo<&Pane::d>()},
    {I::MinLoad075,
     "min_load_075",
     K::Flag,
     "",
     "wind load taken as at least 0.75 kN/m² (1.00 under the current codes)",
     0,
     0,
     nullptr,
     U::ComputedLoads,
     AccessTo<&Pane::minLoad075>(),
     {},
     true,
     false,
     "风荷载计算标准值不小于0.75kPa"},
    {I::MinLoad100,
     "min_load_100",
     K::Flag,
     "",
     "wind load taken as at least 1.00 kN/m² (governs over 0.75)",
     0,
     0,
     nullptr,
     U::ComputedLoads,
     AccessTo<&Pane::minLoad100>(),
     {},
     true,
     false,
     "风荷载计算标准值不小于1.00kPa"},
    {I::WindPlus10,
     "wind_plus_10",
     K::Flag,
     "",
     "wind load increased by 10 %",
     0,
     0,
     nullptr,
     U::ComputedLoads,
     AccessTo<&Pane::windPlus10>(),
     {},
     true,
     false,
     "将风荷载计算标准值加大 10% 采用"},
    {I::DirectLoad,
     "direct_load",
     K::Flag,
     "",
     "the two loads below are given instead of computed",
     0,
     0,
     nullptr,
     U::Always,
     AccessTo<&Pane::directLoad>(),
     {},
     true,
     false,
     "输入"},
    {I::CharLoad,
     "char_load",
     K::Number,
     "kN/m²",
     "given characteristic load (needed with direct_load)",
     0,
     1000,
     nullptr,
     U::DirectLoads,
     AccessTo<&Pane::charLoad>(),
     {},
     false,
     true},
    {I::DesignLoad,
     "design_load",
     K::Number,
     "kN/m²",
     "given design load (needed with direct_load)",
     0,
     1000,
     nullptr,
     U::DirectLoads,
     AccessTo<&Pane::designLoad>(),
     {},
     false,
     true},
    // The edition of the codes changes the loads and the resistance rules, given loads aside.
    {I::Codes, "codes", K::Choice, "", "edition of the codes the pane is checked by", 0, 0,
     &kCodesVocabulary, U::Always, AccessTo<&Pane::codes>()},
}};

} // namespace

const InputDescription& Describe(PaneInput input)
{
    return kInputs[static_cast<std::size_t>(input)];
}

bool Uses(const Pane& pane, PaneInput input)
{
    switch (Describe(input).use) {
    case U::Always: return true;
    case U::ComputedLoads: return !pane.directLoad;
    case U::DirectLoads: return pane.directLoad;
    case U::SecondPly: return pane.build != GlassBuild::Monolithic;
    case U::SupportTakesB: return SupportTakes(pane.support, &SupportTerm::takesB);
    case U::SupportTakesC: return SupportTakes(pane.support, &SupportTerm::takesC);
    case U::SupportTakesD: return SupportTakes(pane.support, &SupportTerm::takesD);
    }
    return true;
}

std::optional<PaneInput> DecidingInput(PaneInput input)
{
    switch (Describe(input).use) {
    case U::Always: return std::nullopt;
    case U::ComputedLoads:
    case U::DirectLoads: return I::DirectLoad;
    case U::SecondPly: return I::Build;
    case U::SupportTakesB:
    case U::SupportTakesC:
    case U::SupportTakesD: return I::Support;
    }
    return std::nullopt;
}

bool RefusesZero(const Pane& pane, PaneInput input)
{
    const InputDescription& row = Describe(input);
    return !row.zeroRefused.empty() && Uses(pane, input) && !(ValueOf(pane, input) > 0.0);
}

std::string CaptionUnder(CodeEdition codes, PaneInput input)
{
    const CodeEditionRules& rules = RulesOf(codes);
    // Only the two lower-bound boxes name a number that depends on the edition.
    if (input != I::MinLoad075 && input != I::MinLoad100)
        return std::string(Describe(input).caption);
    const double bound = input == I::MinLoad075 ? rules.lowerBound075 : rules.lowerBound100; // kPa
    // Two decimals with a point whatever the user's locale, as the 2003 captions write them.
    char number[32];
    const auto written =
        std::to_chars(number, number + sizeof number, bound, std::chars_format::fixed, 2);
    return "风荷载计算标准值不小于" + std::string(number, written.ptr) + "kPa";
}

double ValueOf(const Pane& pane, PaneInput input)
{
    return Describe(input).access.get(pane);
}

void SetValue(Pane& pane, PaneInput input, double value)
{
    Describe(input).access.set(pane, value);
}
