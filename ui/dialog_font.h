// The dialogs' typefaces: the templates ask for "宋体" (the forms) and "隶书" (the about box);
// where those faces are missing they are drawn with the free Arphic faces of the same build,
// whose Simplified Chinese variants are named outright.
#pragma once

class QFont;

// Makes "宋体" and "隶书" resolve to Simplified Chinese faces. Safe to call more than once; call
// it before a dialog's font is first used.
void InstallDialogFontSubstitutes();

// The face of the program's windows that have no template of their own (message boxes, menus,
// Qt's file dialog): the forms' "宋体" 9 pt, so that their Chinese looks like the dialog's and
// never takes the Japanese glyph forms of a generic face, whatever the locale.
QFont ProgramFont();
