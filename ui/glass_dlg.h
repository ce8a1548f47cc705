// The calculation dialog (template 102): every input of one glass pane, the check command and
// its verdicts. The dialog owns the engine record for its whole life.
//
// How one check flows: "玻璃验算" -> OnCheck -> UpdateData(true) reads the controls into the
// members (DoDataExchange, with the ranges of the engine's input table; a field the pane does
// not use never stops the reading) -> TransferToEngine hands the members to the engine as a
// Pane -> CheckPane applies the geometry rule, transfers the pane into m_calc and runs the
// check once -> the magnitudes and their ticks or crosses -> UpdateData(false) writes the
// members back into the controls.
//
// The calculation sheet of a pane is written from the run of the last valid check, so it shows
// the check whose numbers the fields show: "导出计算书" in the window menu -> OnExportSheet ->
// the save dialog -> the project, part and label for the sheet's head -> the sheet library
// writes the file.
//
// The build-up advisor answers the reverse question from the same reading of the form:
// "推荐玻璃配置" in the window menu -> OnAdviseBuildUp -> the table of the lightest build-ups that
// pass (CBuildUpAdviceDlg) -> "采用" writes the chosen one into the form.
//
// The edition of the codes is chosen in the window menu ("按2003版规范计算", "按现行规范计算")
// and remembered between runs; the window title names it unless it is the 2003 one, and the two
// lower-bound boxes name the least w_k the chosen edition takes for them.
//
// The other handlers only change the form: the support picture and the dimensions it takes,
// the ply-2 controls of the build, the two exclusive minimum-load boxes, direct-load mode. The
// form state they set lives in the controls alone; no member records it.
//
// The minimised window and the image dragged from it are drawn by the window system from the
// window icon (m_hIcon, set in OnInitDialog), on every platform Qt runs on, so the dialog paints
// nothing of its own for them.
#pragma once

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "build_up_advisor.h"
#include "glass_calc.h"
#include "pane_check.h"
#include "sheet_file.h"
#include "sheet_title.h"
#include "system_menu.h"

class QComboBox;
class QContextMenuEvent;
class QLabel;
class QLineEdit;
class QShowEvent;

class CGlassDlg : public QDialog {
    Q_OBJECT
public:
    explicit CGlassDlg(QWidget* parent = nullptr);
    ~CGlassDlg() override;

    // The control with a template number, or nullptr.
    QWidget* GetDlgItem(int id) const;

    // Reads the controls into the members (true) or writes the members into the controls
    // (false). Reading stops at the first refused field, reports it and returns false.
    bool UpdateData(bool saveAndValidate);
    bool DoDataExchange(bool saveAndValidate);

    // Runs once, when the dialog is first shown: the members into the controls, the window's
    // icon, tempered glass in both kind lists, the window centred on the screen.
    bool OnInitDialog();

    // The members as the engine's description of the pane, which the check transfers into
    // m_calc; the glass kinds come straight from the two lists, read at this moment.
    Pane TransferToEngine() const;

    // Handlers, one per control event.
    void OnCheck(); // 1050 "玻璃验算"
    // The support radios, whenever one is clicked or chosen from the keyboard, also when it was
    // chosen already: the picture, then b, c and d enabled as that support type takes them.
    void OnSupportTwoEdges();           // 1019 "对边简支"
    void OnSupportThreeEdges();         // 1057 "三边简支"
    void OnSupportFourEdges();          // 1020 "四边简支"
    void OnSupportFourPoints();         // 1021 "四点支承"
    void OnSupportSixPoints();          // 1022 "六点支承"
    void OnSupportTwoPointsOneSlot();   // 1031 "两点一槽"
    void OnSupportOnePointTwoSlots();   // 1032 "一点两槽"
    void OnSupportFourCornersClamped(); // 1033 "四角嵌固"
    void OnBuildMonolithic();           // 1024 "单片玻璃": one thickness, one kind
    void OnBuildLayered();              // 1025 "夹胶玻璃" and 1026 "中空玻璃": two plies
    void OnMinLoad075();                // 1052: any click clears the 1.00 kPa box
    void OnMinLoad100();                // 1056: ticking it clears the 0.75 kPa box
    void OnDirectLoad();                // 1061 "输入": the two loads typed in, or computed
    void OnInputNotes();                // 1064 "输入说明"
    // The window menu's editions of the codes: the check and the sheet follow the one chosen.
    void OnCodes2003();    // "按2003版规范计算"
    void OnCodesCurrent(); // "按现行规范计算"

    // A command of the window menu (or of the background's context menu). The program's own
    // commands, whatever their four lowest bits, run and return true: the about command opens
    // the about box, the export command writes the calculation sheet. Any other command returns
    // false and is left to the window system (move, minimise, close and the rest).
    // parameter: the position of the mouse for a command chosen with it; not needed here.
    bool OnSysCommand(unsigned command, qintptr parameter);

    // The entries this program adds to the window menu, in their order.
    QList<SystemMenuEntry> SystemMenuEntries() const;

    // "推荐玻璃配置" in the window menu: reads the form as the check does (the same refusals, the
    // input notes for a geometry the support type does not allow), then the table of the
    // lightest build-ups that pass; the one taken with "采用" is written into the build, the
    // thicknesses and the kinds, and nothing else. The check is not run.
    void OnAdviseBuildUp();

    // "导出计算书" in the window menu: asks where, then writes the calculation sheet of the last
    // check with a valid geometry; reports a sheet that could not be written.
    void OnExportSheet();

    // Value members, exchanged with the controls. They carry the names of the engine fields
    // they feed; lengths in mm, height in m, loads in kN/m², stresses in N/mm². The defaults
    // are the engine's (kDefaultPane), the ranges its input table's.
    int m_terrain = static_cast<int>(kDefaultPane.terrain);           // radios 1015-1018
    int m_build = static_cast<int>(kDefaultPane.build);               // radios 1024-1026
    int m_seismicLevel = static_cast<int>(kDefaultPane.seismicLevel); // radios 1007-1013
    int m_support = static_cast<int>(kDefaultPane.support); // 1019, 1057, 1020-1022, 1031-1033
    float m_a = kDefaultPane.a;                             // 1027
    float m_b = kDefaultPane.b;                             // 1028
    float m_c = kDefaultPane.c;                             // 1029
    float m_d = kDefaultPane.d;                             // 1030
    float m_height = kDefaultPane.height;                   // 1003
    std::uint32_t m_thickness1 = kDefaultPane.thickness1;   // 1039
    std::uint32_t m_thickness2 = kDefaultPane.thickness2;   // 1040
    float m_shapeCoeff = kDefaultPane.shapeCoeff;           // 1001, mu_s
    float m_windPressure = kDefaultPane.windPressure;       // 1002, W0
    float m_stress1 = 0.0f;                                 // 1044, shown magnitude
    float m_stress2 = 0.0f;                                 // 1045, shown magnitude
    float m_deflection = 0.0f;                              // 1046, shown magnitude, mm
    float m_designLoad = kDefaultPane.designLoad; // 1053: typed in direct-load mode, else shown
    float m_charLoad = kDefaultPane.charLoad;     // 1054
    int m_minLoad075 = kDefaultPane.minLoad075;   // 1052: 0 clear, 1 ticked, 2 indeterminate
    int m_minLoad100 = kDefaultPane.minLoad100;   // 1056
    int m_windPlus10 = kDefaultPane.windPlus10;   // 1055
    int m_directLoad = kDefaultPane.directLoad;   // 1061: the loads are typed in, not computed
    // The edition of the codes, chosen in the window menu; the constructor takes the one
    // chosen last.
    CodeEdition m_codes = kDefaultPane.codes;

    // Controls the handlers show, hide, enable or give pictures.
    QLabel* m_directPicture = nullptr;     // 1068
    QLineEdit* m_designLoadEdit = nullptr; // 1053
    QLineEdit* m_charLoadEdit = nullptr;   // 1054
    QLineEdit* m_stress2Edit = nullptr;    // 1045
    QLineEdit* m_dEdit = nullptr;          // 1030
    QLineEdit* m_cEdit = nullptr;          // 1029
    QLineEdit* m_bEdit = nullptr;          // 1028
    QLineEdit* m_thickness2Edit = nullptr; // 1040
    QLabel* m_thicknessLabel = nullptr;    // 1036
    QLabel* m_outerLabel = nullptr;        // 1038
    QLabel* m_innerLabel = nullptr;        // 1037
    QLabel* m_supportPicture = nullptr;    // 1023
    QLabel* m_deflectionMark = nullptr;    // 1049
    QLabel* m_stress2Mark = nullptr;       // 1048
    QLabel* m_stress1Mark = nullptr;       // 1047
    QComboBox* m_kind1Combo = nullptr;     // 1041
    QComboBox* m_kind2Combo = nullptr;     // 1042

    // Pictures, loaded once and handed to the picture controls.
    QPixmap m_bmpTwoEdges;           // 137, support type 0
    QPixmap m_bmpThreeEdges;         // 147, support type 1
    QPixmap m_bmpFourEdges;          // 140, support type 2
    QPixmap m_bmpFourPoints;         // 130, support type 3
    QPixmap m_bmpSixPoints;          // 141, support type 4
    QPixmap m_bmpTwoPointsOneSlot;   // 148, support type 5
    QPixmap m_bmpOnePointTwoSlots;   // 149, support type 6
    QPixmap m_bmpFourCornersClamped; // 150, support type 7
    QPixmap m_bmpPass;               // 144, red tick
    QPixmap m_bmpFail;               // 145, red cross

    CGlassCalc m_calc; // the engine record of this pane
    QIcon m_hIcon;     // the application icon, for the window

    // The last check with a valid geometry: the fields show its numbers, the sheet shows it.
    std::optional<PaneRun> m_lastCheck;
    // Asks the user for the sheet's file, offering a path first; the save dialog unless set.
    std::function<SheetFileChoice(const QString& suggested)> m_askSheetFile;
    QString m_sheetPath; // offered first: the last sheet written, or a new one in the documents
    // Asks for the project, part and label of the sheet's head; the title dialog unless set.
    std::function<std::optional<SheetTitle>(const SheetTitle& offered)> m_askSheetTitle;

protected:
    void showEvent(QShowEvent* event) override;
    // "确定" ends the run only when every field reads.
    void accept() override;
    // A right-click on the form's background opens the window menu's own entries, which the
    // window system keeps out of its window menu on X11 and Wayland.
    void contextMenuEvent(QContextMenuEvent* event) override;
#ifdef Q_OS_WIN
    // WM_SYSCOMMAND for the entries added to the real system menu, and WM_INITMENUPOPUP to
    // grey those that cannot run yet.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
    template <class Control> Control* Item(int id) const;
    void BindControls();
    void ConnectHandlers();
    // The controls read into the members and handed over as a pane, as the check reads them;
    // nothing when a field is refused (reported, focused and selected).
    std::optional<Pane> ReadPane();
    // A build-up into the members and their controls alone: the build with its ply-2 controls,
    // ply 1's thickness and kind, and ply 2's for a laminated or insulating build-up.
    void UseBuildUp(const BuildUp& buildUp);
    // Picture 1023, then b, c and d enabled as the support type takes them, in that order.
    void ShowSupportType(SupportType support);
    const QPixmap& SupportBitmap(SupportType support) const;
    // The inputs that decide which fields the pane uses, as the form stands while it is read:
    // the support and build just read, and the "输入" box, read last, from its control.
    Pane DecidingInputs() const;
    // A signed check result as the member shows it: the magnitude, with the tick for a pass
    // and the cross for anything else.
    float ShowVerdict(QLabel* mark, double signedResult);
    // Checks by another edition from now on, and remembers it for the next run.
    void ChooseCodes(CodeEdition codes);
    // The title and the captions of the lower-bound boxes as the chosen edition reads them.
    void ShowCodes();

    QHash<int, QWidget*> m_controls; // by template number
    QString m_templateTitle;         // the title of the 2003 edition, the template's
    bool m_initialized = false;      // OnInitDialog has run
};
