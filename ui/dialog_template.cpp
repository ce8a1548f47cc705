// Turns a template's dialog-unit geometry into pixels of the template's face.
#include "dialog_template.h"

#include <QDialog>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "bitmap_resources.h"
#include "dialog_units.h"
#include "scaled_picture.h"

namespace {

// A picture given no size shows its bitmap in the bitmap's own size; a picture that scales its
// bitmap gets it drawn at the size it shows it, as large as its rectangle allows without
// distortion. Either way with the pixels of the dialog's screen.
void ShowTemplateBitmap(QLabel& picture, int resourceId)
{
    const QSize ownSize = BitmapResourceSize(resourceId);
    if (picture.size().isEmpty())
        picture.resize(ownSize);
    const QSize shownSize = qobject_cast<CScaledPicture*>(&picture)
                                ? ownSize.scaled(picture.size(), Qt::KeepAspectRatio)
                                : ownSize;
    picture.setPixmap(LoadBitmapResource(resourceId, shownSize, picture.devicePixelRatioF()));
}

} // namespace

QHash<int, QWidget*> ApplyDialogTemplate(QDialog& dialog)
{
    const DialogBaseUnits base = DialogBaseUnitsOf(dialog);
    QHash<int, QWidget*> controls;
    // The controls are all children of the dialog itself, as in the template: group boxes are
    // frames drawn behind them, so every rectangle is relative to the dialog.
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setGeometry(MapDialogRect(control->geometry(), base));
        const QVariant id = control->property("controlId");
        if (id.isValid())
            controls.insert(id.toInt(), control);
        const QVariant bitmap = control->property("bitmapId");
        if (auto* picture = qobject_cast<QLabel*>(control); picture && bitmap.isValid())
            ShowTemplateBitmap(*picture, bitmap.toInt());
    }
    dialog.setFixedSize(MapDialogRect(QRect(QPoint(0, 0), dialog.size()), base).size());
    return controls;
}

void ShowLastLineWhole(QLabel& text)
{
    const int needed =
        text.wordWrap() ? text.heightForWidth(text.width()) : text.sizeHint().height();
    text.resize(text.width(), std::max(text.height(), needed));
}
