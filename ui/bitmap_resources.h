// The program's pictures by the resource numbers the dialogs use, drawn from SVG sources in
// res/pictures and rendered at each picture's own pixel size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace Res {
constexpr int IconApplication = 128;          // window icon, 32 × 32 and 16 × 16
constexpr int BitmapAboutEmblem = 129;        // about box emblem, 50 × 50
constexpr int BitmapFourPoints = 130;         // support type 3, 80 × 80
constexpr int BitmapTwoEdges = 137;           // support type 0
constexpr int BitmapFourEdges = 140;          // support type 2
constexpr int BitmapSixPoints = 141;          // support type 4
constexpr int BitmapPass = 144;               // red tick on white, 16 × 16
constexpr int BitmapFail = 145;               // red cross on white, 16 × 16
constexpr int BitmapThreeEdges = 147;         // support type 1
constexpr int BitmapTwoPointsOneSlot = 148;   // support type 5
constexpr int BitmapOnePointTwoSlots = 149;   // support type 6
constexpr int BitmapFourCornersClamped = 150; // support type 7
constexpr int BitmapDirectLoad = 155;         // decorative picture of direct-load mode, 405 × 203
} // namespace Res

// Pixel size of a bitmap resource; an empty size for a number that is not a bitmap.
QSize BitmapResourceSize(int resourceId);

// The bitmap rendered at its own size; a null pixmap for an unknown number.
QPixmap LoadBitmapResource(int resourceId);

// The application icon with its 32 × 32 and 16 × 16 images.
QIcon LoadApplicationIcon();
