// The sheet as HTML for a browser, handed on piece by piece as the panes come: the document's
// start with the first pane, then each further pane, then the end. Nothing is held between panes.
#pragma once

#include <functional>
#include <string_view>

#include "sheet_header.h"
#include "sheet_pane.h"

class HtmlSheetWriter {
public:
    using Sink = std::function<void(std::string_view html)>;

    HtmlSheetWriter(Sink sink, SheetHeader header);

    // Writes the sheet of a pane that has one (HasSheet).
    void Add(const SheetPane& pane);
    // Closes the document; nothing is written when no pane was added.
    void Finish();

private:
    Sink sink_;
    SheetHeader header_;
    bool started_ = false;
};
