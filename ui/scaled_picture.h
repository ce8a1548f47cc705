// A picture control whose rectangle is laid out in dialog units, and so rarely has its bitmap's
// size: the bitmap is drawn as large as the rectangle allows without distortion, centred, and
// the margins left over continue the bitmap's outermost rows or columns, so that the picture
// fills the rectangle as if drawn for it. pixmap() stays the bitmap itself.
#pragma once

#include <QLabel>

class QPaintEvent;

class CScaledPicture : public QLabel {
    Q_OBJECT
public:
    explicit CScaledPicture(QWidget* parent = nullptr);
    ~CScaledPicture() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
