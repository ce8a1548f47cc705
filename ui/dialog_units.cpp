// Conversion of dialog units to pixels from the template faces' metrics.
#include "dialog_units.h"

#include <QFont>
#include <QWidget>

#include <cmath>

namespace {

constexpr double kPointsPerInch = 72.0;

// units × base / divisor, to the nearest pixel, halves away from zero.
int ScaleRounded(int units, double base, int divisor)
{
    return static_cast<int>(std::lround(units * base / divisor));
}

} // namespace

DialogBaseUnits TemplateBaseUnits(double pointSize, double logicalDpi)
{
    const double em = pointSize * logicalDpi / kPointsPerInch;
    return {em / 2.0, em};
}

DialogBaseUnits DialogBaseUnitsOf(const QWidget& dialog)
{
    return TemplateBaseUnits(dialog.font().pointSizeF(), dialog.logicalDpiY());
}

QRect MapDialogRect(const QRect& dialogUnits, DialogBaseUnits base)
{
    return {ScaleRounded(dialogUnits.x(), base.width, 4),
            ScaleRounded(dialogUnits.y(), base.height, 8),
            ScaleRounded(dialogUnits.width(), base.width, 4),
            ScaleRounded(dialogUnits.height(), base.height, 8)};
}
