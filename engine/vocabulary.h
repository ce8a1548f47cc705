// The words of the enumerated inputs, one table per enumeration: each value with its key (the
// English name glasscheck reads and writes) and its caption (the dialog's Simplified Chinese
// text on its radio button or list entry). A value is its row's position, as it is the position
// of its button or entry in the dialog. The support types also carry their drawing, the
// dimensions besides a that they take, and the span-ratio window of the geometry rule.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "glass_calc.h"

struct Term {
    int value;                // the enumeration's value
    std::string_view key;     // English, for schedules and messages ("four-points")
    std::string_view caption; // the dialog's caption, UTF-8 ("四点支承")
};

// A set of terms and what it names, for messages ("support type").
struct Vocabulary {
    std::string_view what;
    std::span<const Term> terms;
};

inline constexpr Term kTerrainTerms[] = {
    {0, "A", "A类"}, // sea surfaces, islands, coasts, lake shores, deserts
    {1, "B", "B类"}, // open country, villages, woodland, suburbs
    {2, "C", "C类"}, // city districts with dense buildings
    {3, "D", "D类"}, // city districts with dense, tall buildings
};

// Bare intensities ("6") would clash with the indexes 0-6, so the keys spell the word out.
inline constexpr Term kSeismicTerms[] = {
    {0, "none", "非 抗 震 设 计"},        {1, "intensity-6", "6度设防(0.05g)"},
    {2, "intensity-7", "7度设防(0.10g)"}, {3, "intensity-7-plus", "7度设防*(0.15g)"},
    {4, "intensity-8", "8度设防(0.20g)"}, {5, "intensity-8-plus", "8度设防*(0.30g)"},
    {6, "intensity-9", "9度设防(0.40g)"},
};

inline constexpr Term kBuildTerms[] = {
    {0, "monolithic", "单片玻璃"},
    {1, "laminated", "夹胶玻璃"},
    {2, "insulating", "中空玻璃"},
};

inline constexpr Term kKindTerms[] = {
    {0, "ordinary", "普通玻璃"},
    {1, "float", "浮法玻璃"},
    {2, "heat-strengthened", "半钢化玻璃"},
    {3, "tempered", "钢化玻璃"},
};

// The editions of the codes; the keys are the words a schedule writes, so "2003" is a key, not
// an index.
inline constexpr Term kCodesTerms[] = {
    {0, "2003", "2003版规范"},
    {1, "current", "现行规范"},
};

// The span-ratio window that keeps a point-, slot- or clamp-supported pane inside the range its
// coefficient table covers: the ratio, as the geometry rule computes it and as the input notes
// and the messages write it, and its two ends, both included.
struct RatioWindow {
    double (*ratio)(double a, double b, double c, double d); // sides and edge distances, mm
    std::string_view text;                                   // UTF-8, with minus signs
    double lowest;
    double highest;
};

struct SupportTerm {
    Term term;
    std::string_view picture; // the drawing's resource alias, under the pictures' prefix
    bool takesB;              // the dimensions besides a that this support type reads
    bool takesC;
    bool takesD;
    RatioWindow window; // ratio nullptr: no window (the edge supports and four points)
};

// The span ratios the windows test, from the sides a and b and the edge distances c and d (mm).
// Six points: the three supports along b are evenly spaced, so each span is b/2 - d.
constexpr double SixPointsRatio(double a, double b, double c, double d)
{
    return (a - 2.0 * c) / (b / 2.0 - d);
}
constexpr double TwoPointsOneSlotRatio(double a, double b, double c, double d)
{
    return (a - c) / (b - 2.0 * d);
}
constexpr double OnePointTwoSlotsRatio(double a, double b, double c, double d)
{
    return (a - c) / (b - d);
}
constexpr double FourCornersClampedRatio(double a, double b, double c, double d)
{
    return (a - 2.0 * c) / (b - 2.0 * d);
}

// term; drawing; takes b, c, d; span-ratio window.
// clang-format off
inline constexpr SupportTerm kSupportTerms[] = {
    {{0, "two-edges", "对边简支"}, "support/two_edges.svg", false, false, false, {}},
    {{1, "three-edges", "三边简支"}, "support/three_edges.svg", true, false, false, {}},
    {{2, "four-edges", "四边简支"}, "support/four_edges.svg", true, false, false, {}},
    {{3, "four-points", "四点支承"}, "support/four_points.svg", true, true, true, {}},
    {{4, "six-points", "六点支承"}, "support/six_points.svg", true, true, true,
     {SixPointsRatio, "(a − 2c) / (b/2 − d)", 0.3, 1.5}},
    {{5, "two-points-one-slot", "两点一槽"}, "support/two_points_one_slot.svg", true, true, true,
     {TwoPointsOneSlotRatio, "(a − c) / (b − 2d)", 0.5, 2.0}},
    {{6, "one-point-two-slots", "一点两槽"}, "support/one_point_two_slots.svg", true, true, true,
     {OnePointTwoSlotsRatio, "(a − c) / (b − d)", 0.5, 2.0}},
    {{7, "four-corners-clamped", "四角嵌固"}, "support/four_corners_clamped.svg", true, true, true,
     {FourCornersClampedRatio, "(a − 2c) / (b − 2d)", 0.1, 10.0}},
};
// clang-format on

// The support types' terms alone, so that every enumeration reads as one Vocabulary.
inline constexpr std::array<Term, std::size(kSupportTerms)> kSupportTermList = [] {
    std::array<Term, std::size(kSupportTerms)> terms{};
    for (std::size_t i = 0; i < terms.size(); ++i)
        terms[i] = kSupportTerms[i].term;
    return terms;
}();

inline constexpr Vocabulary kTerrainVocabulary{"terrain category", kTerrainTerms};
inline constexpr Vocabulary kSeismicVocabulary{"seismic level", kSeismicTerms};
inline constexpr Vocabulary kSupportVocabulary{"support type", kSupportTermList};
inline constexpr Vocabulary kBuildVocabulary{"glass build", kBuildTerms};
inline constexpr Vocabulary kKindVocabulary{"glass kind", kKindTerms};
inline constexpr Vocabulary kCodesVocabulary{"code edition", kCodesTerms};

// The term of a value; nullptr for a value outside the set.
constexpr const Term* FindTerm(std::span<const Term> terms, int value)
{
    for (const Term& term : terms)
        if (term.value == value)
            return &term;
    return nullptr;
}

// The row of a support type; nullptr for a type outside the eight.
constexpr const SupportTerm* FindSupportTerm(SupportType support)
{
    for (const SupportTerm& row : kSupportTerms)
        if (row.term.value == static_cast<int>(support))
            return &row;
    return nullptr;
}

// Whether a support type reads a dimension besides a (&SupportTerm::takesB, takesC or takesD).
// A support type outside the eight reads every dimension, so that nothing is left unread.
constexpr bool SupportTakes(SupportType support, bool SupportTerm::*dimension)
{
    const SupportTerm* row = FindSupportTerm(support);
    return row == nullptr || row->*dimension;
}

// Captions as the dialog shows them; "?" for a value outside the set.
std::string_view Caption(TerrainCategory terrain); // "C类"
std::string_view Caption(SeismicLevel level);      // "8度设防(0.20g)"
std::string_view Caption(SupportType support);     // "四边简支"
std::string_view Caption(GlassBuild build);        // "中空玻璃"
std::string_view Caption(GlassKind kind);          // "钢化玻璃"
std::string_view Caption(CodeEdition edition);     // "现行规范"

// Keys for schedules and messages; empty for a value outside the set.
std::string_view Key(SupportType support); // "four-points"
