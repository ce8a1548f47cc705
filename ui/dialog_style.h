// The program's widget style: the platform's own, less the icons that some desktops' themes put
// on the buttons of dialogs (a green arrow on a message box's "确定"). The program's buttons
// carry their captions only, in message boxes as on its forms.
#pragma once

#include <QProxyStyle>

class CDialogStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over `base`, or over the platform's default style when none is given; takes ownership.
    explicit CDialogStyle(QStyle* base = nullptr);
    ~CDialogStyle() override;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
