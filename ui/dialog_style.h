// The program's widget style: the platform's own, with two changes for the dialogs.
// - No icons on the buttons of dialogs, which some desktops' themes add (a green arrow on a
//   message box's "确定"): the program's buttons carry their captions only, in message boxes as
//   on its forms.
// - A check box's box no taller than the check box. The template's boxes are one line of 宋体
//   high (8 units, 12 pixels at 96 dpi), and a style's larger box (14 pixels) would lose its top
//   and bottom edges.
#pragma once

#include <QProxyStyle>

class CDialogStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over `base`, or over the platform's default style when none is given; takes ownership.
    explicit CDialogStyle(QStyle* base = nullptr);
    ~CDialogStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
