// The columns --advise adds to every row: the lightest passing build-up of the pane, or, where
// none passes, the utilisation that came closest and the check that governed it. A results file
// read back as a schedule passes over them, as over the other results.
#pragma once

#include <span>

#include "result_columns.h"

// advice_build, advice_t1, advice_kind1, advice_t2, advice_kind2, advice_mass,
// advice_utilisation, advice_governing, in the order they are written.
std::span<const OutputColumn> AdviceColumns();

// What advice_build says of a pane that no build-up saves.
inline constexpr std::string_view kNoPassingBuildUp = "none";
