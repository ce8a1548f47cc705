// The dialog's field rules applied to one row: every text is read as the dialog reads its
// field, every value is held to the dialog's range, and the height must be above 0 when the
// loads are computed. What a pane does not need (ply 2 of a monolithic pane, the edge
// distances of an edge-supported one, the wind inputs when the loads are given) may be left
// out or empty, and is not held to its range; what it needs must be readable and in range.
#pragma once

#include <string>

#include "pane_input.h"
#include "raw_pane.h"

// The dialog's refusal of a height of 0 or less when the loads are computed.
inline constexpr std::string_view kMessageHeightAboveZero = "位置标高必须大于0。";

// Reads `raw` into `row`. row.errors stays empty when the pane can be checked.
void CheckRow(const RawPane& raw, CheckedRow& row);

// "schedule.csv:12: " or "command line: ", the start of every message about a row.
std::string RowPlace(const RawPane& raw);
