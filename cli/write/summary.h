// A readable account of one pane for the terminal: its inputs, the loads, the plate
// coefficients, each check with its limit and utilisation, and the verdict.
#pragma once

#include <string>

#include "output_table.h"

std::string PaneSummary(const PaneReport& report);
