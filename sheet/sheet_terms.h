// The code clauses that the input notes cite, in UTF-8, so that the sheet speaks as the dialog
// does. The captions of the inputs are the engine's (vocabulary.h, pane_inputs.h).
#pragma once

#include <string_view>

#include "glass_calc.h"

// The code clauses of the input notes, as they stand there.
inline constexpr std::string_view kClauseBuildingGlass =
    "《建筑玻璃应用技术规程》JGJ113-2003  4.1.2 按本规程式(4.1.1)计算的风荷载标准值小于0.75kPa"
    "时，应按0.75kPa采用，高层建筑玻璃风荷载标准值宜按计算值加大10%采用。";
inline constexpr std::string_view kClauseCurtainWall =
    "《玻璃幕墙工程技术规范》JGJ102-2003  5.3.2 玻璃幕墙的风荷载标准值应按下式计算，并且不应小于"
    "1.0kPa。";
// The clauses of the wind load under the codes in force.
inline constexpr std::string_view kClauseLoadCode2012 =
    "《建筑结构荷载规范》GB50009-2012  8.1.1-2 围护结构的风荷载标准值按下式计算；8.1.2 基本风压"
    "不得小于0.3kN/m²；8.2.1、8.6.1 风压高度变化系数与阵风系数。《工程结构通用规范》GB55001-2021  "
    "4.6.5 阵风系数不应小于 1 + 0.7/√μz。";
inline constexpr std::string_view kClauseLowerBoundCurrent =
    "《玻璃幕墙工程技术规范》JGJ102-2003  5.3.2、《建筑玻璃应用技术规程》JGJ113-2015  5.1.2 "
    "风荷载标准值不应小于1.0kPa。";
inline constexpr std::string_view kWindFormula = "Wk = βgz × μs × μz × W0";
inline constexpr std::string_view kPointSupportNote =
    "部分玻璃计算参照法国AVIS技术委员会的计算公式。六点支承玻璃假设三支点边两跨距离相等，控制跨长"
    "比0.3～1.5；点槽结合支承玻璃跨边比控制在0.5～2.0；四点嵌固玻璃控制跨长比大于0.1。";

// The codes a sheet is calculated by, by their titles, as its head cites them.
constexpr std::string_view CodesCited(CodeEdition codes)
{
    if (codes == CodeEdition::Current)
        return "《建筑结构荷载规范》GB50009-2012、《工程结构通用规范》GB55001-2021、"
               "《建筑与市政工程抗震通用规范》GB55002-2021、《玻璃幕墙工程技术规范》JGJ102-2003、"
               "《建筑玻璃应用技术规程》JGJ113-2015";
    return "《建筑玻璃应用技术规程》JGJ113-2003、《玻璃幕墙工程技术规范》JGJ102-2003";
}
