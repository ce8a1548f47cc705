// What the head of every sheet names besides the pane: the project and the part of the building
// the panes belong to, the program, its version and the date.
#pragma once

#include <string>

struct SheetHeader {
    std::string program; // "glasscalc"
    std::string version; // "1.0"
    std::string date;    // "2024-05-17"
    std::string project; // 工程名称, UTF-8; may be empty (the sheet then leaves room to write it)
    std::string part;    // 部位, UTF-8; may be empty
};

// This build's program name and version with today's local date.
SheetHeader CurrentSheetHeader();
