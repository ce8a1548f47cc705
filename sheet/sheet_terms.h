// The sheet's own words: the codes' terms where the dialog has captions of its own, and the
// clause or table behind every step of a check in each edition of the codes, in UTF-8. The
// captions of the inputs are the engine's (vocabulary.h, pane_inputs.h); a caption the codes
// word otherwise is replaced here, on the sheet only.
#pragma once

#include <string_view>

#include "glass_calc.h"
#include "vocabulary.h"

// "夹层玻璃", the codes' term for what the dialog calls "夹胶玻璃".
inline std::string_view SheetCaption(GlassBuild build)
{
    return build == GlassBuild::Laminated ? "夹层玻璃" : Caption(build);
}

// "非抗震设计" without the spaces the dialog's radio button spreads it with.
inline std::string_view SheetCaption(SeismicLevel level)
{
    return level == SeismicLevel::None ? "非抗震设计" : Caption(level);
}

// Where the rules of each step stand, in the edition the pane was checked by.
struct StepSources {
    std::string_view windFormula;   // w_k = β_gz μ_s μ_z w_0
    std::string_view heightCoeff;   // μ_z
    std::string_view gustFactor;    // β_gz
    std::string_view windChapter;   // the load code's wind chapter, for what it says in general
    std::string_view alphaMax;      // α_max by fortification intensity
    std::string_view windFactor;    // γ_w
    std::string_view seismicFactor; // γ_E (γ_Eh)
    std::string_view seismicName;   // the symbol of the seismic factor: "γ_E" or "γ_Eh"
};

inline constexpr StepSources kSources2003{
    "GB 50009-2001（2006年版）7.1.1-2",
    "GB 50009-2001（2006年版）表7.2.1",
    "GB 50009-2001（2006年版）表7.5.1",
    "GB 50009-2001（2006年版）第7章",
    "JGJ 102-2003 表5.3.4",
    "JGJ 102-2003 5.4",
    "JGJ 102-2003 5.4",
    "E",
};

inline constexpr StepSources kSourcesCurrent{
    "GB 50009-2012 8.1.1-2", "GB 50009-2012 8.2.1",  "GB 50009-2012 8.6.1", "GB 50009-2012 第8章",
    "GB 55002-2021 4.2.2",   "GB 55001-2021 3.1.13", "GB 55002-2021 4.3.2", "Eh",
};

constexpr const StepSources& SourcesOf(CodeEdition codes)
{
    return codes == CodeEdition::Current ? kSourcesCurrent : kSources2003;
}

// The clauses that hold in both editions: JGJ 102-2003 is in force unchanged.
inline constexpr std::string_view kClauseSeismicLoad = "JGJ 102-2003 5.3.4";
inline constexpr std::string_view kClauseGlassWeight = "JGJ 102-2003 第5.3节";
inline constexpr std::string_view kClauseCombination = "JGJ 102-2003 5.4";
inline constexpr std::string_view kClauseStrength = "JGJ 102-2003 5.2.1、表5.2.1";
inline constexpr std::string_view kClauseStress = "JGJ 102-2003 6.1.2";
inline constexpr std::string_view kClauseTheta = "JGJ 102-2003 6.1.2";
inline constexpr std::string_view kClauseEta = "JGJ 102-2003 表6.1.2-2";
inline constexpr std::string_view kClauseFourEdgeM = "JGJ 102-2003 表6.1.2-1";
inline constexpr std::string_view kClauseDeflection = "JGJ 102-2003 6.1.3";
inline constexpr std::string_view kClauseLaminated = "JGJ 102-2003 6.1.4";
inline constexpr std::string_view kClauseInsulating = "JGJ 102-2003 6.1.5";
inline constexpr std::string_view kClausePointSupport = "JGJ 102-2003 第8.1节";
inline constexpr std::string_view kClauseLeastCurtainWallWind = "JGJ 102-2003 5.3.2";
inline constexpr std::string_view kClauseLeastBuildingGlassWind2003 = "JGJ 113-2003 4.1.2";
inline constexpr std::string_view kClauseLeastBuildingGlassWind2015 = "JGJ 113-2015 5.1.2";
inline constexpr std::string_view kClauseWindIncrease = "JGJ 113-2003 4.1.2";
inline constexpr std::string_view kClauseBasicPressure = "GB 50009-2012 8.1.2、GB 55001-2021 4.6.2";
inline constexpr std::string_view kClauseGustLowerBound = "GB 55001-2021 4.6.5";
inline constexpr std::string_view kClauseFramedInsulating = "JGJ 102-2003 6.1.1";
inline constexpr std::string_view kClausePointEdgeDistance = "JGJ 102-2003 8.1.1";
inline constexpr std::string_view kChapterCurtainWallLoads = "JGJ 102-2003 第5章";

// What the lower-bound clauses say, as the codes word them.
inline constexpr std::string_view kLeastCurtainWallWindText =
    "玻璃幕墙的风荷载标准值不应小于1.0kPa";
inline constexpr std::string_view kLeastBuildingGlassWind2003Text =
    "风荷载标准值小于0.75kPa时，应按0.75kPa采用";
inline constexpr std::string_view kWindIncreaseText =
    "高层建筑玻璃风荷载标准值宜按计算值加大10%采用";

// The coefficients of the support types that JGJ 102-2003 does not tabulate come from the
// program's own tables, which the sheet then shows in full.
inline constexpr std::string_view kBuiltInTable = "按本程序内置系数表";
inline constexpr std::string_view kPointSupportOrigin =
    "参照法国AVIS技术委员会的计算方法整理，JGJ 102-2003 未列此支承方式";

// The codes a sheet is calculated by, by their numbers and titles, as its head cites them.
constexpr std::string_view CodesCited(CodeEdition codes)
{
    if (codes == CodeEdition::Current)
        return "《建筑结构荷载规范》GB 50009-2012、《工程结构通用规范》GB 55001-2021、"
               "《建筑与市政工程抗震通用规范》GB 55002-2021、《玻璃幕墙工程技术规范》JGJ 102-2003、"
               "《建筑玻璃应用技术规程》JGJ 113-2015";
    return "《建筑结构荷载规范》GB 50009-2001（2006年版）、《玻璃幕墙工程技术规范》JGJ 102-2003、"
           "《建筑玻璃应用技术规程》JGJ 113-2003";
}
