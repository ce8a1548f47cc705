// The text formats (CSV, JSON) build their rows in memory and write them to the stream in large
// blocks, which keeps a million-row schedule fast without holding it all.
#pragma once

#include <cstdio>
#include <string>

#include "pane_writer.h"

class TextPaneWriter : public PaneWriter {
protected:
    explicit TextPaneWriter(std::FILE* out) : out_(out) {}

    // Writes the text gathered so far once it fills a block.
    void FlushIfFull();

    // Writes what is left and reports a stream that could not take it.
    bool FinishText(std::string& error);

    std::string buffer_; // text not yet written

private:
    void Flush();

    std::FILE* out_;
};
