// The calculation record of one glass pane: its inputs, the constant coefficient tables and
// the values derived on the way to a verdict.
//
// How a check flows through the engine:
//
//   Pane (pane.h): the inputs as a user types them, with the dialog's defaults; what each input
//   is and when a pane uses it in pane_inputs.h, the words of the enumerations in vocabulary.h;
//   the code edition, whose rules (code_editions.h) every step below follows
//     -> CheckPane (pane_check.h), the one check every front end runs:
//          geometry rule (geometry_rule.h): a pane whose dimensions do not suit its support type
//            is not computed
//          TransferPane: the inputs into this record (fields 1-22)
//          BreakDownCheck (check_breakdown.h), each step once:
//            -> loads: WindLoad (its height coefficient and gust factor by the edition's load
//               code: GB 50009-2001 in surface_loads.h, GB 50009-2012 in wind_profile_2012.h),
//               SelfWeight, SeismicLoad, CharacteristicLoad, DesignLoad (N/mm²)
//            -> coefficients: UpdateCoefficients derives strengths, span, m, mu and the
//               deflection limit
//            -> checks: StressPly1, StressPly2, Deflection, each with ReductionFactor for eta
//     -> PaneRun: the pane as checked, the geometry verdict and every intermediate value
//
// The record's operations are the steps above, each recomputing what it needs; RunCheck
// (check_run.h) calls them in the dialog's order. A check run through BreakDownCheck leaves the
// record holding exactly what RunCheck leaves.
//
// A failing check is returned negated: a caller counts only a result strictly greater than 0
// as passing. Every stored value is single precision; arithmetic runs in double precision and
// a value is narrowed to float only where the codes' worked figures need it, each narrowing
// marked with a comment. An enumeration value outside its range, or an input that leaves a
// quantity undefined (a height of 0, sides that give no ratio), is carried through as
// not-a-number (or infinity) and fails every check it touches: the engine never reads outside a
// table and never lets an undefined value pass. So does any input outside the formulas' domain
// (input_domain.h): a negative or non-finite dimension, load, pressure or coefficient, or a ply
// thicker than the thickness inputs allow; the geometry rule refuses such dimensions first.
#pragma once

#include <array>
#include <cstdint>

enum class TerrainCategory : std::int32_t {
    A = 0, // "A类": sea surfaces, islands, coasts, lake shores, deserts
    B = 1, // "B类": open country, villages, woodland, suburbs
    C = 2, // "C类": city districts with dense buildings
    D = 3, // "D类": city districts with dense, tall buildings
};

enum class SeismicLevel : std::int32_t {
    None = 0,        // "非 抗 震 设 计"
    Degree6 = 1,     // "6度设防(0.05g)"
    Degree7 = 2,     // "7度设防(0.10g)"
    Degree7Plus = 3, // "7度设防*(0.15g)"
    Degree8 = 4,     // "8度设防(0.20g)"
    Degree8Plus = 5, // "8度设防*(0.30g)"
    Degree9 = 6,     // "9度设防(0.40g)"
};

enum class SupportType : std::int32_t {
    TwoEdges = 0,           // "对边简支": two opposite edges simply supported
    ThreeEdges = 1,         // "三边简支"
    FourEdges = 2,          // "四边简支"
    FourPoints = 3,         // "四点支承"
    SixPoints = 4,          // "六点支承"
    TwoPointsOneSlot = 5,   // "两点一槽"
    OnePointTwoSlots = 6,   // "一点两槽"
    FourCornersClamped = 7, // "四角嵌固"
};

enum class GlassBuild : std::int32_t {
    Monolithic = 0, // "单片玻璃"
    Laminated = 1,  // "夹胶玻璃"
    Insulating = 2, // "中空玻璃"
};

// The edition of the codes a check follows. The 2003 edition is the program's original rules
// and the default; the current edition loads the pane after GB 50009-2012 with the factors of
// GB 55001-2021 and GB 55002-2021 and checks it after JGJ 102-2003 as printed (code_editions.h).
enum class CodeEdition : std::int32_t {
    Edition2003 = 0, // "2003版规范"
    Current = 1,     // "现行规范"
};

enum class GlassKind : std::int32_t {
    Ordinary = 0,         // "普通玻璃"
    Float = 1,            // "浮法玻璃"
    HeatStrengthened = 2, // "半钢化玻璃"
    Tempered = 3,         // "钢化玻璃"
};

// One row of a plate-coefficient table: at aspect ratio `ratio` the bending-moment
// coefficient is `m` and the deflection coefficient `mu` (all dimensionless).
struct CoefficientRow {
    float ratio;
    float m;
    float mu;
};

// One row of the large-deflection table: at load parameter `theta` the reduction factor is `eta`.
struct EtaRow {
    float theta;
    float eta;
};

class CGlassCalc {
public:
    // Fills the eight tables; every input and derived value starts at zero.
    CGlassCalc();
    virtual ~CGlassCalc();

    // Loads, in N/mm².
    double WindLoad();           // characteristic wind load w_k; writes m_gustFactor, m_heightCoeff
    double SelfWeight() const;   // glass self weight per area G
    double SeismicLoad();        // characteristic seismic load q_Ek; writes m_alphaMax
    double CharacteristicLoad(); // w_k + 0.5 q_Ek, or the direct characteristic load
    // 1.4 w_k + 0.65 q_Ek (1.5 w_k + 0.7 q_Ek in the current edition), or the direct design load
    double DesignLoad();

    // Strength values, span, m, mu and deflection limit of the current inputs.
    void UpdateCoefficients();

    // Large-deflection reduction factor eta (0.5 to 1) for a load in N/mm² on a plate of the
    // given span and thickness in mm.
    double ReductionFactor(float load, float span, unsigned thickness) const;

    // The three checks, each negated when it reaches its limit.
    double StressPly1(); // N/mm²
    double StressPly2(); // N/mm²
    // mm, under w_k + 0.5 q_Ek (w_k alone in the current edition) or the direct characteristic
    // load
    double Deflection();

    // Inputs, written by a front end before a check.
    TerrainCategory m_terrain{};
    float m_shapeCoeff{};   // wind shape coefficient mu_s
    float m_windPressure{}; // basic wind pressure W0, kN/m²
    float m_height{};       // height z of the pane above ground, m
    SeismicLevel m_seismicLevel{};
    SupportType m_support{};
    GlassBuild m_build{};
    std::uint32_t m_thickness1{}; // ply 1 (the only ply, or the outer one), mm
    GlassKind m_kind1{};
    std::uint32_t m_thickness2{}; // ply 2 (the inner ply), mm
    GlassKind m_kind2{};
    float m_a{};                // side a, mm
    float m_b{};                // side b, mm
    float m_c{};                // edge distance of point supports and slots along a, mm
    float m_d{};                // edge distance along b, mm
    bool m_minLoad075{};        // wind characteristic value taken as at least 0.75 kN/m²
    bool m_minLoad100{};        // wind characteristic value taken as at least 1.00 kN/m²
    bool m_windPlus10{};        // wind characteristic value increased by 10 %
    bool m_directLoad{};        // the two combined loads are given, not computed
    float m_directCharLoad{};   // given characteristic load, N/mm²
    float m_directDesignLoad{}; // given design load, N/mm²
    // The edition whose rules every operation follows. It stands after the original inputs and
    // starts at the 2003 edition, so that a record filled as before checks as before.
    CodeEdition m_codes{};

    // Constant tables, filled by the constructor.
    std::array<CoefficientRow, 16> m_tableFourEdge;
    // The four-edge table as JGJ 102-2003 prints it: m = 0.1115 at a/b = 0.40, where the 2003
    // edition's table has 0.115. The current edition reads this one.
    std::array<CoefficientRow, 16> m_tableFourEdgePrinted;
    std::array<CoefficientRow, 21> m_tableThreeEdge;
    std::array<CoefficientRow, 15> m_tableFourPoint;
    std::array<CoefficientRow, 13> m_tableSixPoint;
    std::array<CoefficientRow, 16> m_tableTwoPointOneSlot;
    std::array<CoefficientRow, 15> m_tableOnePointTwoSlot;
    std::array<CoefficientRow, 10> m_tableFourCornerClamped;
    std::array<EtaRow, 14> m_etaTable;

    // Derived values, written by the operations named beside them.
    float m_gustFactor{};  // beta_gz (WindLoad)
    float m_heightCoeff{}; // mu_z after its floor (WindLoad)
    float m_momentCoeff{}; // bending-moment coefficient m (UpdateCoefficients)
    float m_deflCoeff{};   // deflection coefficient mu (UpdateCoefficients)
    float m_eta{}; // eta of the latest stress check, or eta_d × 12 × (1 − ν²)/E after Deflection
    float m_strength1{}; // strength design value of ply 1, N/mm² (UpdateCoefficients)
    float m_strength2{}; // strength design value of ply 2, N/mm² (UpdateCoefficients)
    float m_deflLimit{}; // deflection limit, mm (UpdateCoefficients)
    float m_alphaMax{};  // seismic influence coefficient alpha_max (SeismicLoad)
    float m_span{};      // governing span a of the plate formulas, mm (UpdateCoefficients)
};

static_assert(sizeof(bool) == 1, "the input flags are one-byte values");
static_assert(sizeof(float) == 4, "stored values are IEEE single precision");
