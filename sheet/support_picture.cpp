// The drawings are the dialog's own (res/glasscalc.qrc), found through the support types' rows.
// Their dimension letters are outlines there, drawn to match the dialog's bitmaps; on the sheet
// each becomes a letter of the sheet's own serif, in italic as the formulas set a, b, c and d,
// standing where the outline stood and as tall.
#include "support_picture.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "resource_init.h"
#include "sheet_fonts.h"
#include "vocabulary.h"

namespace {

// How tall the outlined letters stand for their size, a and c to the x-height and b and d to the
// ascenders of the sans they were drawn in: the serif letter takes the same size.
constexpr double kXHeight = 0.55;
constexpr double kAscender = 0.76;

struct Box {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
};

// The bounds of an outline written with absolute commands and coordinate pairs only.
Box BoundsOf(const QString& path)
{
    static const QRegularExpression pair(QStringLiteral("(-?[0-9.]+),(-?[0-9.]+)"));
    Box box;
    for (auto it = pair.globalMatch(path); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double x = m.captured(1).toDouble();
        const double y = m.captured(2).toDouble();
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
    }
    return box;
}

QString Letter(const QString& letter, const Box& box)
{
    const bool tall = letter == QStringLiteral("b") || letter == QStringLiteral("d");
    const double size = (box.bottom - box.top) / (tall ? kAscender : kXHeight);
    return QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-style=\"italic\" "
                          "font-size=\"%4\" text-anchor=\"middle\" fill=\"#000000\">%5</text>")
        .arg((box.left + box.right) / 2.0, 0, 'f', 2)
        .arg(box.bottom, 0, 'f', 2)
        .arg(SheetLatinFamily())
        .arg(size, 0, 'f', 2)
        .arg(letter);
}

// Each outline after a "dimension x" comment becomes the letter x in the sheet's serif.
QByteArray WithSheetLetters(const QByteArray& svg)
{
    static const QRegularExpression label(
        QStringLiteral("(<!-- dimension ([a-d]) -->(?:(?!<path)[\\s\\S])*)<path fill=\"#000000\" "
                       "d=\"([^\"]*)\"\\s*/>"));
    QString text = QString::fromUtf8(svg);
    QString out;
    qsizetype from = 0;
    for (auto it = label.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from) + m.captured(1) +
               Letter(m.captured(2), BoundsOf(m.captured(3)));
        from = m.capturedEnd();
    }
    out += text.mid(from);
    return out.toUtf8();
}

QByteArray PictureSource(SupportType support)
{
    const SupportTerm* row = FindSupportTerm(support);
    if (row == nullptr)
        return {};
    QFile file(PicturePath(row->picture));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return WithSheetLetters(file.readAll());
}

} // namespace

const std::string& SupportPictureSvg(SupportType support)
{
    // Read and rewritten once: every pane of a schedule embeds one of the eight.
    static const std::array<std::string, std::size(kSupportTerms)> drawings = [] {
        std::array<std::string, std::size(kSupportTerms)> svgs;
        for (std::size_t i = 0; i < svgs.size(); ++i) {
            const QByteArray svg =
                PictureSource(static_cast<SupportType>(kSupportTerms[i].term.value));
            const qsizetype start = svg.indexOf("<svg");
            if (start >= 0)
                svgs[i] = svg.mid(start).trimmed().toStdString();
        }
        return svgs;
    }();
    static const std::string none;
    const auto i = static_cast<std::size_t>(support);
    return i < drawings.size() ? drawings[i] : none;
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
