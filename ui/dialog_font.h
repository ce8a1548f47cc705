// The dialogs' typeface: the templates ask for "宋体"; where that face is missing it is drawn
// with the Simplified Chinese faces of Noto CJK.
#pragma once

// Makes "宋体" resolve to a Simplified Chinese face. Safe to call more than once; call it before
// a dialog's font is first used.
void InstallDialogFontSubstitutes();
