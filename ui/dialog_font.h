// The dialogs' typefaces: the templates ask for "宋体" (the forms) and "隶书" (the about box);
// where those faces are missing they are drawn with the Simplified Chinese faces of Noto CJK.
#pragma once

// Makes "宋体" and "隶书" resolve to Simplified Chinese faces. Safe to call more than once; call
// it before a dialog's font is first used.
void InstallDialogFontSubstitutes();
