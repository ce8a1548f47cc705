// Helpers of the dialog tests.
#include "dialog_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "bitmap_resources.h"
#include "control_ids.h"
#include "dialog_units.h"
#include "glass_dlg.h"

ModalBoxCloser::ModalBoxCloser()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxCloser::CloseActiveModal);
    m_timer.start();
}

void ModalBoxCloser::CloseActiveModal()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    ModalBox box{
        dialog->windowTitle(), {}, QMessageBox::NoIcon, {}, dialog->frameGeometry().center()};
    if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
        box.text = message->text();
        box.icon = message->icon();
        for (const QAbstractButton* button : message->buttons())
            box.buttons.append(button->text());
    }
    m_boxes.append(box);
    if (m_inspect)
        m_inspect();
    dialog->done(QDialog::Rejected);
}

QStringList ModalBoxCloser::Texts() const
{
    QStringList texts;
    for (const ModalBox& box : m_boxes)
        texts.append(box.text);
    return texts;
}

QStringList ModalBoxCloser::Titles() const
{
    QStringList titles;
    for (const ModalBox& box : m_boxes)
        titles.append(box.title);
    return titles;
}

std::unique_ptr<CGlassDlg> OpenDialog()
{
    auto dialog = std::make_unique<CGlassDlg>();
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("the dialog did not become active");
    return dialog;
}

QLineEdit* Edit(const CGlassDlg& dialog, int id)
{
    auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    if (!edit)
        qFatal("control %d is not an edit", id);
    return edit;
}

QString FieldText(const CGlassDlg& dialog, int id)
{
    return Edit(dialog, id)->text();
}

void SetFieldText(const CGlassDlg& dialog, int id, const QString& text)
{
    Edit(dialog, id)->setText(text);
}

void Click(const CGlassDlg& dialog, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    if (!button)
        qFatal("control %d is not a button", id);
    button->click();
}

void PressCheck(const CGlassDlg& dialog)
{
    QTest::mouseClick(dialog.GetDlgItem(Idc::Check), Qt::LeftButton);
}

QStringList BackgroundMenuEntries(const CGlassDlg& dialog, Qt::Key key)
{
    QStringList entries;
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        chooser.stop();
        for (const QAction* action : menu->actions())
            entries.append(action->text() + (action->isEnabled() ? "" : " (disabled)"));
        QTest::keyClick(menu, key);
    });
    chooser.start();

    // Between the two outer groups: nothing but the form.
    const QPoint background =
        MapDialogRect(QRect(100, 161, 0, 0), DialogBaseUnitsOf(dialog)).topLeft();
    if (dialog.childAt(background))
        qFatal("the form's background is covered at (%d, %d)", background.x(), background.y());
    QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, background);
    return entries;
}

bool ShowsBitmap(const CGlassDlg& dialog, int id, int resourceId)
{
    auto* picture = qobject_cast<QLabel*>(dialog.GetDlgItem(id));
    if (!picture)
        qFatal("control %d is not a picture", id);
    return picture->pixmap().toImage() == LoadBitmapResource(resourceId).toImage();
}

bool IsShown(const CGlassDlg& dialog, int id)
{
    return dialog.GetDlgItem(id)->isVisibleTo(&dialog);
}

double MemberOf(const CGlassDlg& dialog, int id)
{
    switch (id) {
    case Idc::A: return dialog.m_a;
    case Idc::B: return dialog.m_b;
    case Idc::C: return dialog.m_c;
    case Idc::D: return dialog.m_d;
    case Idc::Height: return dialog.m_height;
    case Idc::Thickness1: return dialog.m_thickness1;
    case Idc::Thickness2: return dialog.m_thickness2;
    case Idc::ShapeCoeff: return dialog.m_shapeCoeff;
    case Idc::WindPressure: return dialog.m_windPressure;
    case Idc::Stress1: return dialog.m_stress1;
    case Idc::Stress2: return dialog.m_stress2;
    case Idc::Deflection: return dialog.m_deflection;
    case Idc::DesignLoad: return dialog.m_designLoad;
    case Idc::CharLoad: return dialog.m_charLoad;
    case Idc::MinLoad075: return dialog.m_minLoad075;
    case Idc::MinLoad100: return dialog.m_minLoad100;
    case Idc::WindPlus10: return dialog.m_windPlus10;
    case Idc::DirectLoad: return dialog.m_directLoad;
    case Idc::TerrainA: return dialog.m_terrain;
    case Idc::BuildMonolithic: return dialog.m_build;
    case Idc::SeismicNone: return dialog.m_seismicLevel;
    case Idc::SupportTwoEdges: return dialog.m_support;
    }
    qFatal("no member behind control %d", id);
}
