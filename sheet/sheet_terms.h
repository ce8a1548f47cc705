// The code clauses that the input notes cite, in UTF-8, so that the sheet speaks as the dialog
// does. The captions of the inputs are the engine's (vocabulary.h, pane_inputs.h).
#pragma once

#include <string_view>

// The code clauses of the input notes, as they stand there.
inline constexpr std::string_view kClauseBuildingGlass =
    "《建筑玻璃应用技术规程》JGJ113-2003  4.1.2 按本规程式(4.1.1)计算的风荷载标准值小于0.75kPa"
    "时，应按0.75kPa采用，高层建筑玻璃风荷载标准值宜按计算值加大10%采用。";
inline constexpr std::string_view kClauseCurtainWall =
    "《玻璃幕墙工程技术规范》JGJ102-2003  5.3.2 玻璃幕墙的风荷载标准值应按下式计算，并且不应小于"
    "1.0kPa。";
inline constexpr std::string_view kWindFormula = "Wk = βgz × μs × μz × W0";
inline constexpr std::string_view kPointSupportNote =
    "部分玻璃计算参照法国AVIS技术委员会的计算公式。六点支承玻璃假设三支点边两跨距离相等，控制跨长"
    "比0.3～1.5；点槽结合支承玻璃跨边比控制在0.5～2.0；四点嵌固玻璃控制跨长比大于0.1。";
