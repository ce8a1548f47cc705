// Turns a template's dialog-unit geometry into pixels of the template's face.
#include "dialog_template.h"

#include <QDialog>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "bitmap_resources.h"
#include "dialog_units.h"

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
        if (auto* picture = qobject_cast<QLabel*>(control); picture && bitmap.isValid()) {
            picture->setPixmap(LoadBitmapResource(bitmap.toInt()));
            // A picture given no size shows its bitmap in the bitmap's own size.
            if (picture->size().isEmpty())
                picture->resize(picture->pixmap().size());
        }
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
