// Renders the SVG sources of the pictures at their pixel sizes.
#include "bitmap_resources.h"

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QSvgRenderer>

#include <string_view>

#include "resource_init.h"
#include "vocabulary.h"

namespace {

struct BitmapSource {
    int id;
    std::string_view alias; // in res/glasscalc.qrc
    int width;
    int height;
};

// A support type's drawing, as its row in the vocabulary names it.
constexpr std::string_view SupportDrawing(SupportType support)
{
    return FindSupportTerm(support)->picture;
}

constexpr BitmapSource kBitmaps[] = {
    {Res::BitmapAboutEmblem, "about_emblem.svg", 50, 50},
    {Res::BitmapFourPoints, SupportDrawing(SupportType::FourPoints), 80, 80},
    {Res::BitmapTwoEdges, SupportDrawing(SupportType::TwoEdges), 80, 80},
    {Res::BitmapFourEdges, SupportDrawing(SupportType::FourEdges), 80, 80},
    {Res::BitmapSixPoints, SupportDrawing(SupportType::SixPoints), 80, 80},
    {Res::BitmapPass, "mark_pass.svg", 16, 16},
    {Res::BitmapFail, "mark_fail.svg", 16, 16},
    {Res::BitmapThreeEdges, SupportDrawing(SupportType::ThreeEdges), 80, 80},
    {Res::BitmapTwoPointsOneSlot, SupportDrawing(SupportType::TwoPointsOneSlot), 80, 80},
    {Res::BitmapOnePointTwoSlots, SupportDrawing(SupportType::OnePointTwoSlots), 80, 80},
    {Res::BitmapFourCornersClamped, SupportDrawing(SupportType::FourCornersClamped), 80, 80},
    {Res::BitmapDirectLoad, "direct_load.svg", 405, 203},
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
    icon.addPixmap(
        RenderSvg(PicturePath("icon_32.svg"), QSize(32, 32), devicePixelRatio, Qt::transparent));
    icon.addPixmap(
        RenderSvg(PicturePath("icon_16.svg"), QSize(16, 16), devicePixelRatio, Qt::transparent));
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
    return RenderSvg(PicturePath(source->alias), size, devicePixelRatio, Qt::white);
}

QIcon LoadApplicationIcon(qreal devicePixelRatio)
{
    QIcon icon;
    AddIconImages(icon, 1.0);
    if (devicePixelRatio != 1.0)
        AddIconImages(icon, devicePixelRatio);
    return icon;
}
