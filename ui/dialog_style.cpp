// Buttons without icons and check boxes that fit, over the platform's style.
#include "dialog_style.h"

#include <QCheckBox>

#include <algorithm>

CDialogStyle::CDialogStyle(QStyle* base) : QProxyStyle(base) {}

CDialogStyle::~CDialogStyle() = default;

int CDialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    const bool checkBox = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight;
    if (checkBox && qobject_cast<const QCheckBox*>(widget))
        return std::min(size, widget->height()); // square, as the style draws it
    return size;
}

int CDialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
