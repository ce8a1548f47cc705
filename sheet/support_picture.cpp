// The drawings are the dialog's own (res/glasscalc.qrc), found through the support types' rows.
#include "support_picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "resource_init.h"
#include "vocabulary.h"

namespace {

QByteArray PictureSource(SupportType support)
{
    const SupportTerm* row = FindSupportTerm(support);
    if (row == nullptr)
        return {};
    QFile file(PicturePath(row->picture));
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
    const SupportTerm* row = FindSupportTerm(support);
    const std::string_view alias = row ? row->picture : std::string_view{};
    return QString::fromUtf8(alias.data(), static_cast<qsizetype>(alias.size()));
}
