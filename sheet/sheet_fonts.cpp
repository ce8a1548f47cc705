// The family list is written once: a browser reads it from the stylesheet, Qt through the
// substitution registered for SheetFontFamily().
#include "sheet_fonts.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace {

// Symbola, an outline font, gives emoji in a label a glyph the PDF can embed (colour emoji
// fonts are bitmaps, which Qt's PDF writer leaves blank).
constexpr std::array<std::string_view, 9> kFamilies = {"Liberation Serif",
                                                       "Times New Roman",
                                                       "DejaVu Serif",
                                                       "Noto Serif CJK SC",
                                                       "Source Han Serif SC",
                                                       "Songti SC",
                                                       "SimSun",
                                                       "Symbola",
                                                       "serif"};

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

QFont SheetFont(double points)
{
    QFont font;
    font.setFamilies(Families());
    font.setPointSizeF(points);
    return font;
}
