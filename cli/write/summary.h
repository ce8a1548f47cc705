// A readable account of one pane for the terminal: its inputs, the loads, the plate
// coefficients, each check with its limit and utilisation, the verdict, and the build-up advice
// when it was asked for.
#pragma once

#include <string>

#include "output_table.h"

std::string PaneSummary(const PaneReport& report);
