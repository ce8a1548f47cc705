// Captions are the form's own: the builds and kinds as the radio buttons and lists name them,
// the checks as the result fields do (应力 of the outer or inner ply, 挠度).
#include "build_up_advice_dlg.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "dialog_font.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "field_text.h"
#include "ui_build_up_advice_dlg.h"
#include "vocabulary.h"

namespace {

constexpr int kRowHeight = 11; // dialog units

QString Words(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString GoverningCaption(Governing check, GlassBuild build)
{
    switch (check) {
    case Governing::Stress1:
        return build == GlassBuild::Monolithic ? QStringLiteral("玻璃应力")
                                               : QStringLiteral("外片应力");
    case Governing::Stress2: return QStringLiteral("内片应力");
    case Governing::Deflection: return QStringLiteral("挠度");
    }
    return {};
}

QString Plies(const BuildUp& b)
{
    if (b.build == GlassBuild::Monolithic)
        return QString::number(b.thickness1);
    return QStringLiteral("%1 + %2").arg(b.thickness1).arg(b.thickness2);
}

QString Kinds(const BuildUp& b)
{
    if (b.build == GlassBuild::Monolithic)
        return Words(Caption(b.kind1));
    return Words(Caption(b.kind1)) + QStringLiteral(" + ") + Words(Caption(b.kind2));
}

QString Utilisation(const Candidate& c)
{
    return QString::number(c.verdict.GoverningUtilisation(), 'f', 3);
}

} // namespace

CBuildUpAdviceDlg::CBuildUpAdviceDlg(QWidget* parent, const Pane& pane)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_pane(pane)
{
    InstallDialogFontSubstitutes();
    Ui::BuildUpAdviceDlg form;
    form.setupUi(this);
    m_adviceText = form.adviceText;
    m_adviceTable = form.adviceTable;
    m_allBuildsCheck = form.allBuildsCheck;
    m_useButton = form.useButton;
    m_cancelButton = form.cancelButton;

    m_adviceTable->setColumnCount(6);
    m_adviceTable->setHorizontalHeaderLabels(
        {QStringLiteral("构造"), QStringLiteral("厚度(mm)"), QStringLiteral("玻璃种类"),
         QStringLiteral("质量(kg/m²)"), QStringLiteral("控制验算"), QStringLiteral("利用率")});
    m_adviceTable->verticalHeader()->setVisible(false);
    ShowAdvice(BuildUpAdvisor().Advise(m_pane, kAdviceListLength));

    ApplyDialogTemplate(*this);
    ShowLastLineWhole(*m_adviceText);
    // Rows as high as the form's edits (a line and a little), so that the ten lightest show
    // without scrolling at every scale.
    const QRect row = MapDialogRect(QRect(0, 0, 0, kRowHeight), DialogBaseUnitsOf(*this));
    m_adviceTable->verticalHeader()->setMinimumSectionSize(row.height());
    m_adviceTable->verticalHeader()->setDefaultSectionSize(row.height());
    m_adviceTable->resizeColumnsToContents();
    m_adviceTable->horizontalHeader()->setStretchLastSection(true);

    connect(m_useButton, &QPushButton::clicked, this, &CBuildUpAdviceDlg::OnUse);
    connect(m_adviceTable, &QTableWidget::cellDoubleClicked, this, &CBuildUpAdviceDlg::OnUse);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_allBuildsCheck, &QCheckBox::clicked, this, &CBuildUpAdviceDlg::OnAllBuilds);
}

CBuildUpAdviceDlg::~CBuildUpAdviceDlg() = default;

void CBuildUpAdviceDlg::OnAllBuilds()
{
    AdvisorChoices choices;
    choices.allBuilds = m_allBuildsCheck->isChecked();
    ShowAdvice(BuildUpAdvisor(choices).Advise(m_pane, kAdviceListLength));
    m_adviceTable->resizeColumnsToContents();
}

void CBuildUpAdviceDlg::ShowAdvice(const Advice& advice)
{
    m_adviceTable->setRowCount(0);
    m_rows.clear();
    m_adviceTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_useButton->setEnabled(true);
    m_useButton->setDefault(true);
    m_cancelButton->setDefault(false);
    if (!advice.passing.empty())
        ShowPassing(advice.passing);
    else if (advice.closest)
        ShowClosest(*advice.closest);
}

void CBuildUpAdviceDlg::ShowPassing(const std::vector<Candidate>& passing)
{
    m_adviceText->setText(
        QStringLiteral("以下 %1 种玻璃配置均通过验算，按单位面积质量由轻到重排列。选中一行后按"
                       "“采用”填入窗体，再按“玻璃验算”查看结果。")
            .arg(passing.size()));
    for (const Candidate& candidate : passing) {
        AddRow(candidate);
        m_rows.push_back(candidate.buildUp);
    }
    m_adviceTable->selectRow(0);
}

// The closest build-up is shown for what it is: it fails, so it cannot be taken.
void CBuildUpAdviceDlg::ShowClosest(const Candidate& closest)
{
    m_adviceText->setText(QStringLiteral("没有能通过验算的玻璃配置。最接近的一种如下：利用率 %1，"
                                         "由%2控制，仍不通过。")
                              .arg(Utilisation(closest), GoverningCaption(closest.verdict.governing,
                                                                          closest.buildUp.build)));
    AddRow(closest);
    m_adviceTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_useButton->setEnabled(false);
    m_cancelButton->setDefault(true);
}

void CBuildUpAdviceDlg::AddRow(const Candidate& c)
{
    const int row = m_adviceTable->rowCount();
    m_adviceTable->insertRow(row);
    const QString cells[] = {
        Words(Caption(c.buildUp.build)),
        Plies(c.buildUp),
        Kinds(c.buildUp),
        QString::fromStdString(FormatFloatField(c.mass)),
        GoverningCaption(c.verdict.governing, c.buildUp.build),
        Utilisation(c),
    };
    for (int column = 0; column < 6; ++column)
        m_adviceTable->setItem(row, column, new QTableWidgetItem(cells[column]));
}

void CBuildUpAdviceDlg::OnUse()
{
    const int row = m_adviceTable->currentRow();
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return; // nothing that passes is chosen
    m_chosen = m_rows[static_cast<std::size_t>(row)];
    accept();
}
