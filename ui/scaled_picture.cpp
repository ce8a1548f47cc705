// Drawing a bitmap scaled into its picture control.
#include "scaled_picture.h"

#include <QPainter>
#include <QPixmap>

CScaledPicture::CScaledPicture(QWidget* parent) : QLabel(parent) {}

CScaledPicture::~CScaledPicture() = default;

void CScaledPicture::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const QPixmap bitmap = pixmap();
    if (bitmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target(QPoint(0, 0), bitmap.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    painter.drawPixmap(target, bitmap);

    // The margins, above and below or left and right, from the nearest edge of the bitmap.
    const int w = bitmap.width();
    const int h = bitmap.height();
    const QRect above(target.left(), 0, target.width(), target.top());
    const QRect below(target.left(), target.bottom() + 1, target.width(),
                      height() - target.bottom() - 1);
    const QRect left(0, target.top(), target.left(), target.height());
    const QRect right(target.right() + 1, target.top(), width() - target.right() - 1,
                      target.height());
    if (!above.isEmpty())
        painter.drawPixmap(above, bitmap, QRect(0, 0, w, 1));
    if (!below.isEmpty())
        painter.drawPixmap(below, bitmap, QRect(0, h - 1, w, 1));
    if (!left.isEmpty())
        painter.drawPixmap(left, bitmap, QRect(0, 0, 1, h));
    if (!right.isEmpty())
        painter.drawPixmap(right, bitmap, QRect(w - 1, 0, 1, h));
}
