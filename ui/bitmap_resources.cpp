// Renders the SVG sources of the pictures at their pixel sizes.
#include "bitmap_resources.h"

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QSvgRenderer>

namespace {

struct BitmapSource {
    int id;
    const char* path; // in the resource file system
    int width;
    int height;
};

constexpr BitmapSource kBitmaps[] = {
    {Res::BitmapAboutEmblem, ":/pictures/about_emblem.svg", 50, 50},
    {Res::BitmapFourPoints, ":/pictures/support/four_points.svg", 80, 80},
    {Res::BitmapTwoEdges, ":/pictures/support/two_edges.svg", 80, 80},
    {Res::BitmapFourEdges, ":/pictures/support/four_edges.svg", 80, 80},
    {Res::BitmapSixPoints, ":/pictures/support/six_points.svg", 80, 80},
    {Res::BitmapPass, ":/pictures/mark_pass.svg", 16, 16},
    {Res::BitmapFail, ":/pictures/mark_fail.svg", 16, 16},
    {Res::BitmapThreeEdges, ":/pictures/support/three_edges.svg", 80, 80},
    {Res::BitmapTwoPointsOneSlot, ":/pictures/support/two_points_one_slot.svg", 80, 80},
    {Res::BitmapOnePointTwoSlots, ":/pictures/support/one_point_two_slots.svg", 80, 80},
    {Res::BitmapFourCornersClamped, ":/pictures/support/four_corners_clamped.svg", 80, 80},
    {Res::BitmapDirectLoad, ":/pictures/direct_load.svg", 405, 203},
};

const BitmapSource* FindBitmap(int id)
{
    for (const BitmapSource& source : kBitmaps)
        if (source.id == id)
            return &source;
    return nullptr;
}

// Bitmaps are drawn on white, as the dialog shows them; the icon keeps its transparent margin.
// The picture is `size` device-independent pixels, drawn with as many pixels as a screen of
// this ratio shows there, so that it is as sharp as the text beside it.
QPixmap RenderSvg(const QString& path, QSize size, qreal devicePixelRatio,
                  Qt::GlobalColor background)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap((QSizeF(size) * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// The icon's two drawings: the window of four panes, and one pane for the smallest size.
void AddIconImages(QIcon& icon, qreal devicePixelRatio)
{
    icon.addPixmap(RenderSvg(QStringLiteral(":/pictures/icon_32.svg"), QSize(32, 32),
                             devicePixelRatio, Qt::transparent));
    icon.addPixmap(RenderSvg(QStringLiteral(":/pictures/icon_16.svg"), QSize(16, 16),
                             devicePixelRatio, Qt::transparent));
}

} // namespace

QSize BitmapResourceSize(int resourceId)
{
    const BitmapSource* source = FindBitmap(resourceId);
    return source ? QSize(source->width, source->height) : QSize();
}

QPixmap LoadBitmapResource(int resourceId, qreal devicePixelRatio)
{
    return LoadBitmapResource(resourceId, BitmapResourceSize(resourceId), devicePixelRatio);
}

QPixmap LoadBitmapResource(int resourceId, QSize size, qreal devicePixelRatio)
{
    const BitmapSource* source = FindBitmap(resourceId);
    if (!source)
        return {};
    return RenderSvg(QString::fromLatin1(source->path), size, devicePixelRatio, Qt::white);
}

QIcon LoadApplicationIcon(qreal devicePixelRatio)
{
    QIcon icon;
    AddIconImages(icon, 1.0);
    if (devicePixelRatio != 1.0)
        AddIconImages(icon, devicePixelRatio);
    return icon;
}
