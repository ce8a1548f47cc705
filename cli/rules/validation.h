// The dialog's field rules applied to one row: every text is read as the dialog reads its
// field, every value is held to the dialog's range, and a used height must be above 0. What a
// pane does not use (ply 2 of a monolithic pane, the edge distances of an edge-supported one,
// the wind inputs when the loads are given) never makes a row an input error: it may be left
// out, empty, out of range or unreadable, and is taken only when its text reads. What a pane
// uses must be readable and in range. The engine's use rule (pane_inputs.h) says which is
// which, as it does for the dialog.
#pragma once

#include <string>

#include "pane_input.h"
#include "raw_pane.h"

// Reads `raw` into `row`. A column the row lacks takes its value from `defaults`: the dialog's
// defaults, except the code edition that --codes names. row.errors stays empty when the pane
// can be checked.
void CheckRow(const RawPane& raw, CheckedRow& row, const Pane& defaults = kDefaultPane);

// The columns of a checked row that took the dialog's defaults, as "terrain 1, t1 5"; empty
// when the row gave every column its pane uses.
std::string DefaultedColumns(const CheckedRow& row);

// "schedule.csv:12: " or "command line: ", the start of every message about a row; in a JSON
// array, "schedule.json:1: element 3: ".
std::string RowPlace(const RawPane& raw);
