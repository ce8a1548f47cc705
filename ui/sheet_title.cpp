// A form of three lines with 确定 and 取消, in the dialog's font.
#include "sheet_title.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "program_settings.h"

namespace {

const QString kProjectKey = QStringLiteral("sheet/project");
const QString kPartKey = QStringLiteral("sheet/part");

} // namespace

SheetTitle StoredSheetTitle()
{
    const QSettings settings = ProgramSettings();
    return {settings.value(kProjectKey).toString(), settings.value(kPartKey).toString(), {}};
}

void StoreSheetTitle(const SheetTitle& title)
{
    QSettings settings = ProgramSettings();
    settings.setValue(kProjectKey, title.project);
    settings.setValue(kPartKey, title.part);
}

std::optional<SheetTitle> AskSheetTitle(QWidget* parent, const SheetTitle& offered)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("计算书信息"));
    auto* project = new QLineEdit(offered.project);
    auto* part = new QLineEdit(offered.part);
    auto* label = new QLineEdit(offered.label);
    for (QLineEdit* edit : {project, part, label})
        edit->setMinimumWidth(240);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("工程名称："), project);
    form->addRow(QStringLiteral("部位："), part);
    form->addRow(QStringLiteral("构件编号："), label);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return SheetTitle{project->text().trimmed(), part->text().trimmed(), label->text().trimmed()};
}
