// What the head of every sheet names besides the pane: the program, its version and the date.
#pragma once

#include <string>

struct SheetHeader {
    std::string program; // "glasscalc"
    std::string version; // "1.0"
    std::string date;    // "2024-05-17"
};

// This build's program name and version with today's local date.
SheetHeader CurrentSheetHeader();
