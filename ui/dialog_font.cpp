// Font substitutes for the dialog templates' "宋体" and "隶书".
#include "dialog_font.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace {

const QString kSongFace = QStringLiteral("宋体");
const QString kClericalFace = QStringLiteral("隶书");

void Substitute(const QString& family, const QStringList& faces)
{
    if (QFont::substitutes(family).isEmpty())
        QFont::insertSubstitutions(family, faces);
}

} // namespace

void InstallDialogFontSubstitutes()
{
    // AR PL UMing is a Ming (Song) face built like 宋体: full-width Han, half-width Latin and a
    // line one em high, so at 9 pt it has 宋体's metrics to the pixel (12 px lines, 6 px letters)
    // and every caption fits the rectangle the template gave it. Noto Serif CJK, the other Song
    // face, has lines 17 px high and letters 7.5 px wide at 9 pt, and overflows them. The SC and
    // CN families are named outright: asked for a generic CJK face under a C locale, fontconfig
    // may hand out the Japanese glyph forms of the same characters.
    Substitute(kSongFace, {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                           QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                           QStringLiteral("WenQuanYi Micro Hei")});
    // The clerical script goes by its Latin names on other systems. No free clerical face
    // exists for Debian; the Kai (regular script) face is the nearest in spirit: a brush-written
    // face with 隶书's formal, calligraphic look, where a Song face would read as body text.
    Substitute(kClericalFace,
               {QStringLiteral("LiSu"), QStringLiteral("STLiti"), QStringLiteral("AR PL UKai CN"),
                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("WenQuanYi Micro Hei")});
}

QFont ProgramFont()
{
    return QFont(kSongFace, 9);
}
