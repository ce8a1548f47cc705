// The program's name and version come from the build (the CMake project), the date from the
// local clock.
#include "sheet_header.h"

#include <QDate>

SheetHeader CurrentSheetHeader()
{
    return {GLASS_PROGRAM_NAME,
            GLASS_PROGRAM_VERSION,
            QDate::currentDate().toString(Qt::ISODate).toStdString(),
            {},
            {}};
}
