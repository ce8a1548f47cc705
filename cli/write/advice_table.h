// The advice for one pane given by options, for the terminal: the lightest build-ups that pass,
// each with its stresses, deflection, governing utilisation and mass; or, when none passes, the
// one that came closest.
#pragma once

#include <string>

#include "build_up_advisor.h"

std::string AdviceTable(const Advice& advice);
