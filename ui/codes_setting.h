// The edition of the codes the dialog checks by, remembered between runs in the user's settings
// (QSettings: a file under the user's configuration folder on Linux, the registry on Windows).
#pragma once

#include "glass_calc.h"

// The edition chosen last; the pane's default edition when none has been chosen or the stored
// value names no edition.
CodeEdition StoredCodeEdition();

// Remembers an edition for the next run.
void StoreCodeEdition(CodeEdition codes);
