// The program's pictures, embedded once in the glass_pictures library and drawn by the dialog
// and by the calculation sheet alike. A static library's resources are only registered when
// something calls for them, or the linker drops them and every picture comes out blank.
#pragma once

#include <QString>

#include <string_view>

// Registers the picture resources once; later calls do nothing.
void InitPictureResources();

// The resource path of a picture by its alias in res/glasscalc.qrc ("support/four_edges.svg"),
// the pictures registered.
QString PicturePath(std::string_view alias);
