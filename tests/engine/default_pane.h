// The pane the dialog opens with, as a filled engine record, and the six-digit form in which
// the dialog shows a number.
#pragma once

#include <string>

#include "glass_calc.h"

// Terrain C, mu_s 1.2, W0 0.45 kN/m², z 30 m, the 0.75 kPa bound on, seismic level 8 (0.20g),
// insulating 5 + 5 mm tempered glass, four edges, a = b = 1500 mm, c = d = 125 mm.
CGlassCalc DefaultPane();

// A value as the dialog writes it: "%.6g".
std::string SixDigits(double value);
