// The cells of the advice columns (advice_columns.h) for one pane.
#pragma once

#include <span>

#include "build_up_advisor.h"

struct Cell;

// Fills `cells`, one per advice column, in their order: the lightest passing build-up, or
// "none" with the utilisation and governing check of the build-up that came closest.
void FillAdviceCells(const Advice& advice, std::span<Cell> cells);
