// Buttons without icons over the platform's style.
#include "dialog_style.h"

CDialogStyle::CDialogStyle(QStyle* base) : QProxyStyle(base) {}

CDialogStyle::~CDialogStyle() = default;

int CDialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
