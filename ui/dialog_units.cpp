// Conversion of dialog units to pixels from the dialog font's metrics.
#include "dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace {

// number × numerator / denominator, rounded half away from zero, without overflow for the
// sizes of a form.
int ScaleRounded(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

} // namespace

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const QRect& dialogUnits, DialogBaseUnits base)
{
    return {ScaleRounded(dialogUnits.x(), base.width, 4),
            ScaleRounded(dialogUnits.y(), base.height, 8),
            ScaleRounded(dialogUnits.width(), base.width, 4),
            ScaleRounded(dialogUnits.height(), base.height, 8)};
}
