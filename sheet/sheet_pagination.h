// Page breaks that a reader expects of a calculation sheet: a line or a table row never split
// across two pages, a short table kept whole, and a heading never left alone at the foot of a
// page.
//
// A pane's sheet is laid out once, as one long page of the text area's width, and then cut
// into pages. Qt's own paged layout would split table rows and leave headings behind, and
// every change made to correct it lays the whole document out again.
#pragma once

#include <vector>

class QTextDocument;

// A stretch of the long page, [top, bottom) in its dots, drawn `offset` dots below the top of
// its own page.
struct PageSlice {
    double top = 0;
    double bottom = 0;
    double offset = 0;
};

// The pages of `doc`, each at most `pageHeight` dots high, in order; at least one. `doc` must
// be laid out without pages (QTextDocument::setTextWidth) and carry no document margin.
std::vector<PageSlice> CutIntoPages(const QTextDocument& doc, double pageHeight);
