// Strength design values, governing span, plate coefficients and deflection limit of a pane,
// step by step, so that the check and a printed calculation sheet show the same values.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "glass_calc.h"

// Thickness band of the strength values: 0 for t ≤ 12 mm, 1 for 13..19 mm, 2 for t ≥ 20 mm.
int StrengthBand(std::uint32_t thicknessMm);

// Strength design value in N/mm² by glass kind and thickness band (≤ 12, 13..19, ≥ 20 mm).
// Not a number for a kind outside the four, so that a check against it fails.
float StrengthDesignValue(GlassKind kind, std::uint32_t thicknessMm);

// The coefficient table of a support type in the record's edition; empty for two opposite edges
// (fixed coefficients) and for an unknown type.
std::span<const CoefficientRow> CoefficientTableFor(const CGlassCalc& calc, SupportType support);

// Where a ratio sits in a coefficient table and what the straight line between the two
// enclosing rows gives there.
struct CoefficientLookup {
    int lowerRow = -1; // interval from this row to the next; -1 when no interval encloses
    double m = 0.0;    // interpolated, before storing as a float
    double mu = 0.0;
    CoefficientRow lower{}; // the two rows of the interval, when there is one
    CoefficientRow upper{};
};

// Interpolates linearly in `table`; both ends of an interval count as inside. With
// `firstEnclosing` the search stops at the first enclosing interval, otherwise a later one
// wins. A ratio that lies below the first row only because that row's key was rounded to
// single precision (0.3 and 0.1 are a hair larger as floats) takes the first row. Any other
// ratio that no interval encloses, a not-a-number ratio included, gives not-a-number m and mu.
CoefficientLookup LookUpCoefficients(std::span<const CoefficientRow> table, double ratio,
                                     bool firstEnclosing);

// How the three-edge type left its table.
enum class ThreeEdgeEndRule { None, BelowTable, AboveTable };

// Why a three-edge pane below the table has stresses and a deflection of 0, which do not pass:
// for the results of glasscheck and for the sheet.
inline constexpr std::string_view kBelowTableReason =
    "three-edge support with a/b <= 0.05: the coefficient table starts at 0.05 and below it the "
    "free edge is taken to carry nothing (m = 0, mu = 0), so the stresses and the deflection "
    "are 0 and cannot pass";
inline constexpr std::string_view kBelowTableReasonChinese =
    "三边支承且 a/b ≤ 0.05：系数表自 0.05 起，其下自由边按不承担荷载计（m = 0，μ = 0），"
    "应力与挠度均为 0，不能作为满足要求";

// Every value that UpdateCoefficients derives, with the ratio and table rows behind them.
struct PlateCoefficientSteps {
    float strength1 = 0.0f; // N/mm²
    float strength2 = 0.0f; // N/mm²
    float span = 0.0f;      // governing span, mm
    bool hasRatio = false;  // two opposite edges use fixed coefficients
    double ratio = 0.0;     // the ratio as searched in the table
    ThreeEdgeEndRule endRule = ThreeEdgeEndRule::None;
    CoefficientLookup lookup; // the rows interpolated (lowerRow -1 for fixed values and end rules)
    float tableLowest = 0.0f; // the ratios the support type's table covers
    float tableHighest = 0.0f;
    bool scaled = false; // point and slot tables are on a scale of their own
    float tableM = 0.0f; // m and mu as looked up, before any scaling
    float tableMu = 0.0f;
    float m = 0.0f;           // bending-moment coefficient entering the formulas
    float mu = 0.0f;          // deflection coefficient entering the formulas
    double limitLength = 0.0; // the length whose 1/60 is the deflection limit, mm
    float deflLimit = 0.0f;   // mm
};

PlateCoefficientSteps ComputePlateCoefficients(const CGlassCalc& calc);

// What UpdateCoefficients keeps in the record: strengths, span, m, mu and the deflection limit.
void KeepPlateCoefficients(CGlassCalc& calc, const PlateCoefficientSteps& steps);
