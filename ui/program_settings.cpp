#include "program_settings.h"

#include <QString>

QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("glasscalc"), QStringLiteral("glasscalc"));
}
