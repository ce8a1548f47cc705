// The sheet runs the check itself, on a copy, so that a caller's record is never touched and the
// sheet shows exactly the steps of that one run.
#include "sheet_sections.h"

PaneCheck CheckPane(const SheetPane& pane)
{
    PaneCheck check{pane.calc, {}};
    check.steps = BreakDownCheck(check.calc);
    return check;
}
