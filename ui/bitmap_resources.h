// The program's pictures by the resource numbers the dialogs use, drawn from SVG sources in
// res/pictures and rendered at the size they are shown, with the pixels of the screen they are
// shown on.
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

// Size of a bitmap resource in device-independent pixels; an empty size for a number that is not
// a bitmap.
QSize BitmapResourceSize(int resourceId);

// The bitmap at its own size, drawn for a screen of this device pixel ratio (at 2, a 16 × 16 mark
// has 32 × 32 pixels); a null pixmap for an unknown number.
QPixmap LoadBitmapResource(int resourceId, qreal devicePixelRatio = 1.0);

// The bitmap drawn at another size, for a picture that shows it larger or smaller than its own:
// drawn at the size it is shown, it stays sharp.
QPixmap LoadBitmapResource(int resourceId, QSize size, qreal devicePixelRatio);

// The application icon with its 32 × 32 and 16 × 16 images, each also drawn for a screen of
// this device pixel ratio.
QIcon LoadApplicationIcon(qreal devicePixelRatio = 1.0);
