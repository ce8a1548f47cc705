// glasscheck's options of the build-up advisor: --advise and what it may change.
#pragma once

#include <optional>
#include <string>

#include "build_up_advisor.h"

namespace CLI {
class App;
}

struct AdviceOptions {
    bool advise = false;
    std::string builds;      // "own" or "all"
    std::string thicknesses; // comma-separated ply thicknesses, mm
    std::string kinds;       // comma-separated glass kinds
};

void AddAdviceOptions(CLI::App& app, AdviceOptions& options);

// The advisor the options ask for: none without --advise (or advice columns, `advise`), else one
// with the builds, thicknesses and kinds given. False, with `error`, for a list that does not
// read.
bool MakeAdvisor(const AdviceOptions& options, bool advise, std::optional<BuildUpAdvisor>& advisor,
                 std::string& error);
