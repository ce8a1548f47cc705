// The input notes dialog, laid out from res/input_notes_dlg.ui, which also holds its texts; the
// notes of the codes in force are added below them, in the same units, when that edition is
// chosen.
#include "input_notes_dlg.h"

#include <QGroupBox>
#include <QLabel>

#include "code_editions.h"
#include "dialog_template.h"
#include "ui_input_notes_dlg.h"

namespace {

// What the codes in force change, with the edition's own numbers.
QString CurrentEditionNotes()
{
    const CodeEditionRules& rules = kCurrentEditionRules;
    const auto number = [](double value) { return QString::number(value, 'f', 2); };
    return QStringLiteral(
               "    按现行规范计算时：风荷载按《建筑结构荷载规范》GB50009-2012 8.1.1-2 "
               "计算，μz、βgz 按其 8.2.1、8.6.1 条的公式在截断高度与梯度风高度之间取值，W0 "
               "不小于%1kPa（8.1.2）；βgz 不小于 1 + 0.7/√μz（《工程结构通用规范》"
               "GB55001-2021 4.6.5）。\n"
               "    两个下限选项都按%2kPa采用（JGJ102-2003 5.3.2，《建筑玻璃应用技术规程》"
               "JGJ113-2015 5.1.2）；加大10%的选项不变。\n"
               "    荷载设计值 q = %3 Wk + %4 × %5 qEk（GB55001-2021 3.1.13，"
               "GB55002-2021 4.3.2）；挠度在风荷载标准值 Wk 作用下计算，θ 取等效厚度本身"
               "（JGJ102-2003 6.1.3）；四边支承 a/b = 0.40 时 m 取 0.1115（表 6.1.2-1）。")
        .arg(number(rules.basicPressureMin), number(rules.lowerBound075),
             QString::number(rules.windFactor), QString::number(rules.seismicCombination),
             QString::number(rules.seismicFactor));
}

// A fourth group with its text below the template's three, in dialog units; the dialog grows
// by as much.
void AddCurrentEditionNotes(QDialog& dialog)
{
    constexpr int kTop = 272;   // below the third group, which ends at 270
    constexpr int kHeight = 92; // the group's height
    auto* group = new QGroupBox(&dialog);
    group->setObjectName(QStringLiteral("notesGroup4"));
    group->setGeometry(7, kTop, 355, kHeight);
    auto* text = new QLabel(CurrentEditionNotes(), &dialog);
    text->setObjectName(QStringLiteral("codesNotes"));
    text->setGeometry(13, kTop + 9, 343, kHeight - 13);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    dialog.resize(dialog.width(), dialog.height() + kHeight + 2);
}

} // namespace

CInputNotesDlg::CInputNotesDlg(QWidget* parent, CodeEdition codes) : CAuxiliaryDlg(parent)
{
    Ui::InputNotesDlg form;
    form.setupUi(this);
    if (codes != CodeEdition::Edition2003)
        AddCurrentEditionNotes(*this);
    ApplyDialogTemplate(*this);
    for (QLabel* text : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        ShowLastLineWhole(*text);
}

CInputNotesDlg::~CInputNotesDlg() = default;
