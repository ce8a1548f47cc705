// Page breaks that a reader expects of a calculation sheet, added to a laid-out rich-text
// document: a formula never split from its numbers across two pages, a short table kept whole,
// and a heading never left alone at the foot of a page.
#pragma once

class QTextDocument;

// `doc` must be paginated (its page size set) and carry no document margin. Works top-down, so
// each change moves only what follows it.
void KeepTogether(QTextDocument& doc);
