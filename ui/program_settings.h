// The program's settings, remembered between runs (QSettings: a file under the user's
// configuration folder on Linux, the registry on Windows), by a fixed name: not the
// executable's, which a test or a renamed copy would change.
#pragma once

#include <QSettings>

QSettings ProgramSettings();
