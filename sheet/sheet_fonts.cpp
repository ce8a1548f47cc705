// The family list is written once: a browser reads it from the stylesheet, Qt through the
// substitution registered for SheetFontFamily().
#include "sheet_fonts.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace {

// Symbola, an outline font, gives emoji in a label a glyph the PDF can embed (colour emoji
// fonts are bitmaps, which Qt's PDF writer leaves blank).
//
// The Han face comes before Noto Serif CJK: Qt's PDF writer tells a reader which character each
// embedded glyph stands for by the lowest code point that the font maps to the glyph, and Noto's
// CJK fonts map a Kangxi or CJK radical to the very glyph of its ideograph (风 and ⻛, 力 and ⼒),
// so their text would copy and search as radicals. AR PL UMing gives the radicals glyphs of
// their own.
constexpr std::array<std::string_view, 10> kFamilies = {
    "Liberation Serif",    "Times New Roman", "DejaVu Serif", "AR PL UMing CN", "Noto Serif CJK SC",
    "Source Han Serif SC", "Songti SC",       "SimSun",       "Symbola",        "serif"};

constexpr char kFamilyName[] = "glasscalc sheet serif";

QStringList Families()
{
    QStringList families;
    for (const std::string_view family : kFamilies)
        families << QString::fromUtf8(family.data(), qsizetype(family.size()));
    return families;
}

} // namespace

std::string SheetFontFamiliesCss()
{
    std::string css;
    for (const std::string_view family : kFamilies) {
        if (!css.empty())
            css += ", ";
        // The generic family stands bare; a named one is quoted.
        const bool generic = family == "serif";
        if (!generic)
            css += '"';
        css += family;
        if (!generic)
            css += '"';
    }
    return css;
}

QString SheetFontFamily()
{
    static const bool registered = (QFont::insertSubstitutions(kFamilyName, Families()), true);
    Q_UNUSED(registered);
    return kFamilyName;
}

QString SheetLatinFamily()
{
    return QString::fromUtf8(kFamilies.front().data(), qsizetype(kFamilies.front().size()));
}

QFont SheetFont(double points)
{
    QFont font;
    font.setFamilies(Families());
    font.setPointSizeF(points);
    return font;
}
