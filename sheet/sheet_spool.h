// Panes kept on disk between the moment they come and the moment their sheets can be drawn: a
// PDF numbers its pages through the whole document, so a pane is drawn only once every pane's
// pages are counted. A temporary file, removed when the spool goes, holds them in order.
#pragma once

#include <QTemporaryFile>

#include <cstddef>

#include "sheet_pane.h"

class PaneSpool {
public:
    // Appends a pane that has a sheet. False when it could not be written.
    bool Put(const SheetPane& pane);

    // Goes back to the first pane, for reading them in order. False when the file cannot be
    // read.
    bool Rewind();

    // Reads the next pane. False when it could not be read.
    bool Get(SheetPane& pane);

    std::size_t Count() const { return count_; }

private:
    QTemporaryFile file_;
    std::size_t count_ = 0;
};
