// The drawings live in this library's own resource file (res/sheet.qrc, under /sheet), so the
// sheet does not depend on the dialog's resources being linked in.
#include "support_picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "sheet_terms.h"

// Q_INIT_RESOURCE declares the registration function, which lives in the global namespace.
static void RegisterSheetResources()
{
    Q_INIT_RESOURCE(sheet);
}

namespace {

// A .qrc compiled into a static library is dropped by the linker unless it is registered.
void EnsureResources()
{
    static const bool registered = (RegisterSheetResources(), true);
    Q_UNUSED(registered);
}

QByteArray PictureSource(SupportType support)
{
    const std::string_view name = SupportPictureName(support);
    if (name.empty())
        return {};
    EnsureResources();
    QFile file(":/sheet/support/" + QString::fromUtf8(name.data(), qsizetype(name.size())) +
               ".svg");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

std::string SupportPictureSvg(SupportType support)
{
    QByteArray svg = PictureSource(support);
    const qsizetype start = svg.indexOf("<svg");
    if (start < 0)
        return {};
    return svg.mid(start).trimmed().toStdString();
}

QImage RenderSupportPicture(SupportType support, int pixels)
{
    QSvgRenderer renderer(PictureSource(support));
    if (!renderer.isValid())
        return {};
    const QSizeF size = renderer.viewBoxF().size();
    const int height = size.width() > 0 ? qRound(pixels * size.height() / size.width()) : pixels;
    QImage image(pixels, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QString SupportPictureResourceName(SupportType support)
{
    const std::string_view name = SupportPictureName(support);
    return "support/" + QString::fromUtf8(name.data(), qsizetype(name.size()));
}
