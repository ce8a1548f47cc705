#include "advice_columns.h"

namespace {

constexpr OutputColumn kAdvice[] = {
    {"advice_build", "",
     "the lightest passing build-up (--advise): its build, or none when no build-up passes"},
    {"advice_t1", "mm", "its thickness of ply 1"},
    {"advice_kind1", "", "its glass kind of ply 1"},
    {"advice_t2", "mm", "its thickness of ply 2 (not for a monolithic build-up)"},
    {"advice_kind2", "", "its glass kind of ply 2 (not for a monolithic build-up)"},
    {"advice_mass", "kg/m²", "its mass per square metre, at 25.6 kN/m³ (2560 kg/m³)"},
    {"advice_utilisation", "",
     "its governing utilisation; when none passes, the lowest any build-up reached"},
    {"advice_governing", "", "the check that governs that utilisation"},
};

} // namespace

std::span<const OutputColumn> AdviceColumns()
{
    return kAdvice;
}
