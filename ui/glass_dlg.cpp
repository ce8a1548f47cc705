// The calculation dialog: form, data exchange, transfer into the engine and the check.
#include "glass_dlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>

#include <cmath>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "about_dlg.h"
#include "bitmap_resources.h"
#include "build_up_advice_dlg.h"
#include "calculation_sheet.h"
#include "codes_setting.h"
#include "context_menu_key.h"
#include "control_ids.h"
#include "control_operations.h"
#include "data_exchange.h"
#include "dialog_font.h"
#include "dialog_template.h"
#include "field_value.h"
#include "input_notes_dlg.h"
#include "pane_inputs.h"
#include "radio_group_keys.h"
#include "resource_init.h"
#include "sheet_file.h"
#include "ui_glass_dlg.h"
#include "vocabulary.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX // std::min and std::max stay functions
#endif
#include <windows.h>
#endif

namespace {

// The warning of direct-load mode, four lines; the blanks are part of the text.
QString DirectLoadMessage()
{
    return QStringLiteral("        输入特定的荷载标准值    \n"
                          "与荷载设计值，风荷载控制    \n"
                          "与地震设防烈度选项将不再    \n"
                          "起作用。");
}

// A field of the pane: its text, then the range of its input in the engine's table where the
// dialog holds one. A field the pane does not use never stops the reading.
template <class Value>
void ExchangeField(CDataExchange& dx, int id, Value& member, PaneInput input, const Pane& deciding)
{
    const InputDescription& row = Describe(input);
    dx.Text(id, member, Uses(deciding, input) ? FieldUse::Used : FieldUse::Unused);
    if (!row.rangeInDialog)
        return;
    if constexpr (std::is_same_v<Value, float>)
        dx.MinMaxFloat(member, static_cast<float>(row.lowest), static_cast<float>(row.highest));
    else
        dx.MinMaxUInt(member, static_cast<std::uint32_t>(row.lowest),
                      static_cast<std::uint32_t>(row.highest));
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CGlassDlg::CGlassDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    InitPictureResources();
    InstallDialogFontSubstitutes();
    Ui::GlassDlg form;
    form.setupUi(this);
    m_controls = ApplyDialogTemplate(*this);
    // Message boxes and the input notes take the dialog's font, so their Chinese text is set
    // in the same Simplified Chinese face.
    setAttribute(Qt::WA_WindowPropagation);

    // The thickness edits take whole millimetres: typing admits digits only.
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    for (int id : {Idc::Thickness1, Idc::Thickness2})
        Item<QLineEdit>(id)->setValidator(new QRegularExpressionValidator(digits, this));

    BindControls();
    ConnectHandlers();
    m_templateTitle = windowTitle();
    m_codes = StoredCodeEdition();
    ShowCodes();
    // The keyboard as in a Windows dialog: one tab stop per radio group, arrows in the group's
    // order, Shift+F10 for the context menu.
    ApplyRadioGroupKeys(*this);
    new CContextMenuKey(*this);
    // The results and, until direct-load mode, the loads are shown, not typed: they look it.
    for (int id : {Idc::Stress1, Idc::Stress2, Idc::Deflection, Idc::DesignLoad, Idc::CharLoad})
        SetReadOnly(Item<QLineEdit>(id), true);

    // The pictures are drawn with the pixels of the screen the dialog opens on.
    const qreal ratio = devicePixelRatioF();
    m_hIcon = LoadApplicationIcon(ratio);
    m_bmpTwoEdges = LoadBitmapResource(Res::BitmapTwoEdges, ratio);
    m_bmpThreeEdges = LoadBitmapResource(Res::BitmapThreeEdges, ratio);
    m_bmpFourEdges = LoadBitmapResource(Res::BitmapFourEdges, ratio);
    m_bmpFourPoints = LoadBitmapResource(Res::BitmapFourPoints, ratio);
    m_bmpSixPoints = LoadBitmapResource(Res::BitmapSixPoints, ratio);
    m_bmpTwoPointsOneSlot = LoadBitmapResource(Res::BitmapTwoPointsOneSlot, ratio);
    m_bmpOnePointTwoSlots = LoadBitmapResource(Res::BitmapOnePointTwoSlots, ratio);
    m_bmpFourCornersClamped = LoadBitmapResource(Res::BitmapFourCornersClamped, ratio);
    m_bmpPass = LoadBitmapResource(Res::BitmapPass, ratio);
    m_bmpFail = LoadBitmapResource(Res::BitmapFail, ratio);

    m_sheetPath = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                      .filePath(QStringLiteral("计算书.pdf"));
}

CGlassDlg::~CGlassDlg() = default;

QWidget* CGlassDlg::GetDlgItem(int id) const
{
    return m_controls.value(id);
}

template <class Control> Control* CGlassDlg::Item(int id) const
{
    auto* control = qobject_cast<Control*>(GetDlgItem(id));
    Q_ASSERT_X(control, "CGlassDlg", "the template has no control of this kind and number");
    return control;
}

// The control members are bound as soon as the template's controls exist, so that every
// handler can use them whenever it runs.
void CGlassDlg::BindControls()
{
    m_directPicture = Item<QLabel>(Idc::DirectPicture);
    m_designLoadEdit = Item<QLineEdit>(Idc::DesignLoad);
    m_charLoadEdit = Item<QLineEdit>(Idc::CharLoad);
    m_stress2Edit = Item<QLineEdit>(Idc::Stress2);
    m_dEdit = Item<QLineEdit>(Idc::D);
    m_cEdit = Item<QLineEdit>(Idc::C);
    m_bEdit = Item<QLineEdit>(Idc::B);
    m_thickness2Edit = Item<QLineEdit>(Idc::Thickness2);
    m_thicknessLabel = Item<QLabel>(Idc::ThicknessLabel);
    m_outerLabel = Item<QLabel>(Idc::OuterLabel);
    m_innerLabel = Item<QLabel>(Idc::InnerLabel);
    m_supportPicture = Item<QLabel>(Idc::SupportPicture);
    m_deflectionMark = Item<QLabel>(Idc::DeflectionMark);
    m_stress2Mark = Item<QLabel>(Idc::Stress2Mark);
    m_stress1Mark = Item<QLabel>(Idc::Stress1Mark);
    m_kind1Combo = Item<QComboBox>(Idc::Kind1);
    m_kind2Combo = Item<QComboBox>(Idc::Kind2);
}

// Buttons report "clicked" for a click, for the space bar, for a radio chosen with the arrow
// keys, and for a click on a button that is already ticked, so each handler runs every time the
// user picks its button. (A change of state would miss the repeated pick.)
void CGlassDlg::ConnectHandlers()
{
    connect(Item<QPushButton>(Idc::Check), &QPushButton::clicked, this, &CGlassDlg::OnCheck);
    connect(Item<QAbstractButton>(Idc::SupportTwoEdges), &QAbstractButton::clicked, this,
            &CGlassDlg::OnSupportTwoEdges);
    connect(Item<QAbstractButton>(Idc::SupportThreeEdges), &QAbstractButton::clicked, this,
            &CGlassDlg::OnSupportThreeEdges);
    connect(Item<QAbstractButton>(Idc::SupportFourEdges), &QAbstractButton::clicked, this,
            &CGlassDlg::OnSupportFourEdges);
    connect(Item<QAbstractButton>(Idc::SupportFourPoints), &QAbstractButton::clicked, this,
            &CGlassDlg::OnSupportFourPoints);
    connect(Item<QAbstractButton>(Idc::SupportSixPoints), &QAbstractButton::clicked, this,
            &CGlassDlg::OnSupportSixPoints);
    connect(Item<QAbstractButton>(Idc::SupportTwoPointsOneSlot), &QAbstractButton::clicked, this,
            &CGlassDlg::OnSupportTwoPointsOneSlot);
    connect(Item<QAbstractButton>(Idc::SupportOnePointTwoSlots), &QAbstractButton::clicked, this,
            &CGlassDlg::OnSupportOnePointTwoSlots);
    connect(Item<QAbstractButton>(Idc::SupportFourCornersClamped), &QAbstractButton::clicked, this,
            &CGlassDlg::OnSupportFourCornersClamped);
    connect(Item<QAbstractButton>(Idc::BuildMonolithic), &QAbstractButton::clicked, this,
            &CGlassDlg::OnBuildMonolithic);
    connect(Item<QAbstractButton>(Idc::BuildLaminated), &QAbstractButton::clicked, this,
            &CGlassDlg::OnBuildLayered);
    connect(Item<QAbstractButton>(Idc::BuildInsulating), &QAbstractButton::clicked, this,
            &CGlassDlg::OnBuildLayered);
    connect(Item<QAbstractButton>(Idc::MinLoad075), &QAbstractButton::clicked, this,
            &CGlassDlg::OnMinLoad075);
    connect(Item<QAbstractButton>(Idc::MinLoad100), &QAbstractButton::clicked, this,
            &CGlassDlg::OnMinLoad100);
    connect(Item<QAbstractButton>(Idc::DirectLoad), &QAbstractButton::clicked, this,
            &CGlassDlg::OnDirectLoad);
    connect(Item<QPushButton>(Idc::InputNotes), &QPushButton::clicked, this,
            &CGlassDlg::OnInputNotes);
    connect(Item<QPushButton>(Idc::Ok), &QPushButton::clicked, this, &CGlassDlg::accept);
    connect(Item<QPushButton>(Idc::Cancel), &QPushButton::clicked, this, &CGlassDlg::reject);
}

bool CGlassDlg::UpdateData(bool saveAndValidate)
{
    return DoDataExchange(saveAndValidate);
}

bool CGlassDlg::DoDataExchange(bool saveAndValidate)
{
    CDataExchange dx(*this, m_controls, saveAndValidate);
    dx.Radio(Idc::TerrainA, m_terrain);
    dx.Radio(Idc::BuildMonolithic, m_build);
    dx.Radio(Idc::SeismicNone, m_seismicLevel);
    dx.Radio(Idc::SupportTwoEdges, m_support);
    const Pane deciding = DecidingInputs();
    ExchangeField(dx, Idc::A, m_a, PaneInput::A, deciding);
    ExchangeField(dx, Idc::B, m_b, PaneInput::B, deciding);
    ExchangeField(dx, Idc::C, m_c, PaneInput::C, deciding);
    ExchangeField(dx, Idc::D, m_d, PaneInput::D, deciding);
    ExchangeField(dx, Idc::Height, m_height, PaneInput::Height, deciding);
    ExchangeField(dx, Idc::Thickness1, m_thickness1, PaneInput::Thickness1, deciding);
    ExchangeField(dx, Idc::Thickness2, m_thickness2, PaneInput::Thickness2, deciding);
    ExchangeField(dx, Idc::ShapeCoeff, m_shapeCoeff, PaneInput::ShapeCoeff, deciding);
    ExchangeField(dx, Idc::WindPressure, m_windPressure, PaneInput::WindPressure, deciding);
    dx.Text(Idc::Stress1, m_stress1);
    dx.Text(Idc::Stress2, m_stress2);
    dx.Text(Idc::Deflection, m_deflection);
    ExchangeField(dx, Idc::DesignLoad, m_designLoad, PaneInput::DesignLoad, deciding);
    ExchangeField(dx, Idc::CharLoad, m_charLoad, PaneInput::CharLoad, deciding);
    dx.Check(Idc::MinLoad075, m_minLoad075);
    dx.Check(Idc::MinLoad100, m_minLoad100);
    dx.Check(Idc::WindPlus10, m_windPlus10);
    dx.Check(Idc::DirectLoad, m_directLoad);
    return !dx.Failed();
}

Pane CGlassDlg::DecidingInputs() const
{
    Pane pane;
    pane.support = static_cast<SupportType>(m_support);
    pane.build = static_cast<GlassBuild>(m_build);
    pane.directLoad = Item<QAbstractButton>(Idc::DirectLoad)->isChecked();
    return pane;
}

void CGlassDlg::showEvent(QShowEvent* event)
{
    if (!m_initialized && !event->spontaneous()) {
        m_initialized = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

bool CGlassDlg::OnInitDialog()
{
    UpdateData(false);
    AppendToSystemMenu(*this, SystemMenuEntries());
    setWindowIcon(m_hIcon);
    m_kind1Combo->setCurrentIndex(static_cast<int>(kDefaultPane.kind1));
    m_kind2Combo->setCurrentIndex(static_cast<int>(kDefaultPane.kind2));
    if (const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect window = frameGeometry(); // the title bar and frame count, as the user sees it
        window.moveCenter(display->availableGeometry().center());
        move(window.topLeft());
    }
    return true;
}

void CGlassDlg::accept()
{
    if (UpdateData(true))
        QDialog::accept();
}

Pane CGlassDlg::TransferToEngine() const
{
    Pane pane;
    pane.terrain = static_cast<TerrainCategory>(m_terrain);
    pane.shapeCoeff = m_shapeCoeff;
    pane.windPressure = m_windPressure;
    pane.height = m_height;
    pane.seismicLevel = static_cast<SeismicLevel>(m_seismicLevel);
    pane.support = static_cast<SupportType>(m_support);
    pane.build = static_cast<GlassBuild>(m_build);
    pane.thickness1 = m_thickness1;
    // The kinds have no members: the lists are read at this moment.
    pane.kind1 = static_cast<GlassKind>(m_kind1Combo->currentIndex());
    pane.thickness2 = m_thickness2;
    pane.kind2 = static_cast<GlassKind>(m_kind2Combo->currentIndex());
    pane.a = m_a;
    pane.b = m_b;
    pane.c = m_c;
    pane.d = m_d;
    pane.minLoad075 = m_minLoad075 != 0;
    pane.minLoad100 = m_minLoad100 != 0;
    pane.windPlus10 = m_windPlus10 != 0;
    pane.directLoad = m_directLoad != 0;
    pane.charLoad = m_charLoad;
    pane.designLoad = m_designLoad;
    pane.codes = m_codes;
    return pane;
}

float CGlassDlg::ShowVerdict(QLabel* mark, double signedResult)
{
    SetPicture(mark, Passes(signedResult) ? m_bmpPass : m_bmpFail);
    // The field shows the magnitude, always as a text the next reading takes back: a failing
    // result of exactly 0 (ply 2 of every monolithic pane) shows as "0", not "-0", and a result
    // beyond the float range (only absurd loads reach one) as the largest float, with the cross.
    return ReadableFieldValue(std::fabs(signedResult));
}

std::optional<Pane> CGlassDlg::ReadPane()
{
    // A refused field has been reported, focused and selected: nothing is computed from a
    // value the dialog has just refused, and the field keeps its text for the user to correct.
    if (!UpdateData(true))
        return std::nullopt;
    const Pane pane = TransferToEngine();
    // The wind load grows with the height from the ground and has no value at the ground
    // itself; with the loads typed in, the height is not used.
    if (RefusesZero(pane, PaneInput::Height)) {
        RefuseField(this, Item<QLineEdit>(Idc::Height),
                    FromUtf8(Describe(PaneInput::Height).zeroRefused));
        return std::nullopt;
    }
    return pane;
}

void CGlassDlg::OnCheck()
{
    const std::optional<Pane> pane = ReadPane();
    if (!pane)
        return;
    const PaneRun run = CheckPane(*pane, m_calc);
    m_thickness2 = run.pane.thickness2; // a ply-2 thickness of 0 has been taken as 3
    if (!run.checked()) {
        // The notes explain which dimensions each support type takes; the numbers of the last
        // valid check stay, without marks, as they belong to other dimensions.
        OnInputNotes();
        ShowControl(m_stress1Mark, false);
        ShowControl(m_stress2Mark, false);
        ShowControl(m_deflectionMark, false);
    } else {
        const CheckResults& results = run.steps.results;
        m_stress1 = ShowVerdict(m_stress1Mark, results.stress1);
        m_stress2 = ShowVerdict(m_stress2Mark, results.stress2);
        m_deflection = ShowVerdict(m_deflectionMark, results.deflection);

        // A monolithic pane has no second ply to show.
        const bool layered = Uses(run.pane, PaneInput::Thickness2);
        ShowControl(m_stress1Mark, true);
        ShowControl(m_stress2Mark, layered);
        ShowControl(m_stress2Edit, layered);
        ShowControl(m_deflectionMark, true);

        // N/mm² into kN/m², held as floats (a typed load beyond the float range stays the
        // largest float).
        m_charLoad = ReadableFieldValue(results.charLoad * 1000.0f);
        m_designLoad = ReadableFieldValue(results.designLoad * 1000.0f);
        m_lastCheck = run;
    }
    UpdateData(false);
}

void CGlassDlg::ShowSupportType(SupportType support)
{
    const SupportTerm& row = *FindSupportTerm(support);
    SetPicture(m_supportPicture, SupportBitmap(support));
    EnableControl(m_bEdit, row.takesB);
    EnableControl(m_cEdit, row.takesC);
    EnableControl(m_dEdit, row.takesD);
}

const QPixmap& CGlassDlg::SupportBitmap(SupportType support) const
{
    switch (support) {
    case SupportType::TwoEdges: return m_bmpTwoEdges;
    case SupportType::ThreeEdges: return m_bmpThreeEdges;
    case SupportType::FourEdges: return m_bmpFourEdges;
    case SupportType::FourPoints: return m_bmpFourPoints;
    case SupportType::SixPoints: return m_bmpSixPoints;
    case SupportType::TwoPointsOneSlot: return m_bmpTwoPointsOneSlot;
    case SupportType::OnePointTwoSlots: return m_bmpOnePointTwoSlots;
    case SupportType::FourCornersClamped: return m_bmpFourCornersClamped;
    }
    return m_bmpFourEdges; // the radio buttons give no other type
}

void CGlassDlg::OnSupportTwoEdges()
{
    ShowSupportType(SupportType::TwoEdges);
}

void CGlassDlg::OnSupportThreeEdges()
{
    ShowSupportType(SupportType::ThreeEdges);
}

void CGlassDlg::OnSupportFourEdges()
{
    ShowSupportType(SupportType::FourEdges);
}

void CGlassDlg::OnSupportFourPoints()
{
    ShowSupportType(SupportType::FourPoints);
}

void CGlassDlg::OnSupportSixPoints()
{
    ShowSupportType(SupportType::SixPoints);
}

void CGlassDlg::OnSupportTwoPointsOneSlot()
{
    ShowSupportType(SupportType::TwoPointsOneSlot);
}

void CGlassDlg::OnSupportOnePointTwoSlots()
{
    ShowSupportType(SupportType::OnePointTwoSlots);
}

void CGlassDlg::OnSupportFourCornersClamped()
{
    ShowSupportType(SupportType::FourCornersClamped);
}

// Labels 1036 and 1038 share one place: the first thickness is "玻璃厚度:" for a single pane and
// "外片厚度:" for the outer ply. The ply-2 result (1045, 1048) follows the last check, not this.
void CGlassDlg::OnBuildMonolithic()
{
    ShowControl(m_thicknessLabel, true);
    ShowControl(m_outerLabel, false);
    ShowControl(m_innerLabel, false);
    ShowControl(m_thickness2Edit, false);
    ShowControl(m_kind2Combo, false);
}

void CGlassDlg::OnBuildLayered()
{
    ShowControl(m_thicknessLabel, false);
    ShowControl(m_outerLabel, true);
    ShowControl(m_innerLabel, true);
    ShowControl(m_thickness2Edit, true);
    ShowControl(m_kind2Combo, true);
}

// The two lower bounds of the wind load exclude each other. Each handler reads the whole form
// and writes it back only when it changed a box. A field that fails to read has been reported;
// the boxes are read last, so their members then keep the values of the last good reading.
void CGlassDlg::OnMinLoad075()
{
    UpdateData(true);
    if (m_minLoad100) {
        m_minLoad100 = 0;
        UpdateData(false);
    }
}

void CGlassDlg::OnMinLoad100()
{
    UpdateData(true);
    if (m_minLoad100) {
        m_minLoad075 = 0;
        UpdateData(false);
    }
}

// In direct-load mode the picture covers the wind and seismic inputs, which no longer count
// (they keep their values), and the two load fields take typed loads in kN/m².
void CGlassDlg::OnDirectLoad()
{
    UpdateData(true);
    if (m_directLoad) {
        MessageBoxExclamation(this, DirectLoadMessage());
        ShowControl(m_directPicture, true);
        SetReadOnly(m_charLoadEdit, false);
        SetReadOnly(m_designLoadEdit, false);
    } else {
        ShowControl(m_directPicture, false);
        SetReadOnly(m_charLoadEdit, true);
        SetReadOnly(m_designLoadEdit, true);
    }
    UpdateData(false);
}

void CGlassDlg::OnInputNotes()
{
    CInputNotesDlg notes(this, m_codes);
    RunModal(notes);
}

void CGlassDlg::OnCodes2003()
{
    ChooseCodes(CodeEdition::Edition2003);
}

void CGlassDlg::OnCodesCurrent()
{
    ChooseCodes(CodeEdition::Current);
}

// The marks and the sheet of the last check belong to the edition it ran by: with another
// edition chosen they go, as after a refused geometry, so that no verdict of one edition stands
// under the name of the other; the next check gives the chosen edition's.
void CGlassDlg::ChooseCodes(CodeEdition codes)
{
    StoreCodeEdition(codes);
    if (codes == m_codes)
        return;
    m_codes = codes;
    ShowCodes();
    ShowControl(m_stress1Mark, false);
    ShowControl(m_stress2Mark, false);
    ShowControl(m_deflectionMark, false);
    m_lastCheck.reset();
}

// Only the captions change: the boxes keep their ticks, and the form's template its layout.
void CGlassDlg::ShowCodes()
{
    setWindowTitle(m_codes == CodeEdition::Edition2003
                       ? m_templateTitle
                       : QStringLiteral("glasscalc — ") + FromUtf8(Caption(m_codes)));
    for (const auto& [id, input] : {std::pair{Idc::MinLoad075, PaneInput::MinLoad075},
                                    std::pair{Idc::MinLoad100, PaneInput::MinLoad100}})
        Item<QAbstractButton>(id)->setText(QString::fromStdString(CaptionUnder(m_codes, input)));
}

bool CGlassDlg::OnSysCommand(unsigned command, qintptr parameter)
{
    Q_UNUSED(parameter);
    switch (command & ~0xFu) {
    case Idm::AboutBox: {
        CAboutDlg about(this);
        RunModal(about);
        return true;
    }
    case Idm::ExportSheet: OnExportSheet(); return true;
    case Idm::Codes2003: OnCodes2003(); return true;
    case Idm::CodesCurrent: OnCodesCurrent(); return true;
    case Idm::AdviseBuildUp: OnAdviseBuildUp(); return true;
    }
    return false;
}

// The sheet can be written once a check has run. A later check refused for its geometry keeps
// the entry enabled: the last valid check, whose numbers the fields still show, is what the
// sheet then shows. The two editions follow, the chosen one marked.
QList<SystemMenuEntry> CGlassDlg::SystemMenuEntries() const
{
    const auto edition = [this](unsigned command, CodeEdition codes) {
        return SystemMenuEntry{command, CodesMenuText(codes), true, true, m_codes == codes};
    };
    return {{Idm::AboutBox, AboutBoxMenuText()},
            {Idm::ExportSheet, ExportSheetMenuText(), m_lastCheck.has_value()},
            {Idm::AdviseBuildUp, AdviseBuildUpMenuText()},
            edition(Idm::Codes2003, CodeEdition::Edition2003),
            edition(Idm::CodesCurrent, CodeEdition::Current)};
}

void CGlassDlg::OnAdviseBuildUp()
{
    const std::optional<Pane> pane = ReadPane();
    if (!pane)
        return;
    // The notes explain which dimensions each support type takes, as after a check.
    Pane asChecked = *pane;
    if (!ApplyGeometryRule(asChecked).valid()) {
        OnInputNotes();
        return;
    }
    CBuildUpAdviceDlg table(this, *pane);
    if (RunModal(table) == QDialog::Accepted && table.Chosen())
        UseBuildUp(*table.Chosen());
}

void CGlassDlg::UseBuildUp(const BuildUp& buildUp)
{
    const bool layered = buildUp.build != GlassBuild::Monolithic;
    m_build = static_cast<int>(buildUp.build);
    m_thickness1 = buildUp.thickness1;
    if (layered)
        m_thickness2 = buildUp.thickness2;
    CDataExchange dx(*this, m_controls, false);
    dx.Radio(Idc::BuildMonolithic, m_build);
    dx.Text(Idc::Thickness1, m_thickness1);
    m_kind1Combo->setCurrentIndex(static_cast<int>(buildUp.kind1));
    if (layered) {
        dx.Text(Idc::Thickness2, m_thickness2);
        m_kind2Combo->setCurrentIndex(static_cast<int>(buildUp.kind2));
        OnBuildLayered();
    } else {
        OnBuildMonolithic();
    }
}

void CGlassDlg::OnExportSheet()
{
    // The entry is greyed until then; a command sent to the window anyway finds nothing to
    // write.
    if (!m_lastCheck)
        return;
    const SheetFileChoice choice =
        m_askSheetFile ? m_askSheetFile(m_sheetPath) : AskSheetFile(this, m_sheetPath);
    if (choice.path.isEmpty())
        return; // cancelled
    const SheetFile file = SheetFileOf(choice);
    // The save dialog confirmed replacing the name it returned, not the one with the extension
    // added since.
    if (file.path != choice.path && QFileInfo::exists(file.path) &&
        !MessageBoxYesNo(
            this,
            QStringLiteral("“%1”已存在。\n要替换它吗？").arg(QDir::toNativeSeparators(file.path))))
        return;

    // The dialog has no name for its pane: the name the user gave its file is offered, with the
    // project and part given last.
    SheetTitle offered = StoredSheetTitle();
    offered.label = QFileInfo(file.path).completeBaseName();
    const std::optional<SheetTitle> title =
        m_askSheetTitle ? m_askSheetTitle(offered) : AskSheetTitle(this, offered);
    if (!title)
        return; // cancelled
    StoreSheetTitle(*title);
    SheetHeader header = CurrentSheetHeader();
    header.project = title->project.toStdString();
    header.part = title->part.toStdString();
    const SheetPane pane = SheetPaneOf(title->label.toStdString(), *m_lastCheck);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor); // a PDF takes a moment
    const SheetOutcome outcome = WriteSheet(file.path, file.format, header, std::span(&pane, 1));
    QGuiApplication::restoreOverrideCursor();
    if (!outcome.written) {
        MessageBoxExclamation(this, QStringLiteral("计算书未能写出：") +
                                        QString::fromStdString(outcome.error));
        return;
    }
    m_sheetPath = file.path;
}

// Controls with a menu of their own (the edits) keep it; a right-click anywhere else on the
// form reaches the dialog.
void CGlassDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    AddSystemMenuEntries(menu, SystemMenuEntries());
    // The command runs after the menu has closed, as a command of the window menu does.
    if (const QAction* chosen = menu.exec(event->globalPos()))
        OnSysCommand(SystemMenuCommand(*chosen), 0);
}

#ifdef Q_OS_WIN
bool CGlassDlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (eventType != "windows_generic_MSG")
        return QDialog::nativeEvent(eventType, message, result);
    const auto* msg = static_cast<const MSG*>(message);
    // The system menu is about to open: its entries show whether they can run now.
    if (msg->message == WM_INITMENUPOPUP && HIWORD(msg->lParam))
        UpdateSystemMenu(*this, SystemMenuEntries());
    if (msg->message == WM_SYSCOMMAND &&
        OnSysCommand(static_cast<unsigned>(msg->wParam), msg->lParam)) {
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif
