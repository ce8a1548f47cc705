// A build of glasscheck without Qt has no calculation sheets: --sheet is refused before the
// run begins.
#include "schedule_sheet.h"

std::unique_ptr<ScheduleSheet> OpenScheduleSheet(const std::string&, const SheetTitle&,
                                                 std::string& error)
{
    error = "--sheet: this build of glasscheck has no calculation sheets (it was built without "
            "Qt); results are written as usual without --sheet";
    return nullptr;
}
