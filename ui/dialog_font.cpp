// Font substitutes for the dialog templates' "宋体".
#include "dialog_font.h"

#include <QFont>
#include <QString>
#include <QStringList>

void InstallDialogFontSubstitutes()
{
    // The SC families are named outright: asked for a generic CJK face under a C locale,
    // fontconfig may hand out the Japanese glyph forms of the same characters.
    const QString song = QStringLiteral("宋体");
    if (QFont::substitutes(song).isEmpty())
        QFont::insertSubstitutions(
            song, {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
}
