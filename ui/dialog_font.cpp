// Font substitutes for the dialog templates' "宋体" and "隶书".
#include "dialog_font.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace {

void Substitute(const QString& family, const QStringList& faces)
{
    if (QFont::substitutes(family).isEmpty())
        QFont::insertSubstitutions(family, faces);
}

} // namespace

void InstallDialogFontSubstitutes()
{
    // The SC families are named outright: asked for a generic CJK face under a C locale,
    // fontconfig may hand out the Japanese glyph forms of the same characters.
    Substitute(QStringLiteral("宋体"),
               {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
    // The clerical script goes by its Latin names on other systems; without it, the serif face
    // keeps the about box's formal look.
    Substitute(QStringLiteral("隶书"),
               {QStringLiteral("LiSu"), QStringLiteral("STLiti"),
                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("WenQuanYi Micro Hei")});
}
