// The table of the build-up advisor (推荐玻璃配置), laid out from res/build_up_advice_dlg.ui: the
// lightest build-ups that pass for the pane on the form, each with its build, plies, kinds,
// mass, governing check and utilisation; or, when none passes, the one that came closest. The
// pane's own build is searched unless the box below the table lets the build change too.
// "采用" ends it with the chosen row's build-up, "取消", Escape and the close button with
// nothing; the dialog itself never touches the form.
#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "build_up_advisor.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class CBuildUpAdviceDlg : public QDialog {
    Q_OBJECT
public:
    // `pane` as the check reads it, with a geometry its support type allows.
    CBuildUpAdviceDlg(QWidget* parent, const Pane& pane);
    ~CBuildUpAdviceDlg() override;

    // The build-up of the row chosen with "采用"; nothing after "取消".
    std::optional<BuildUp> Chosen() const { return m_chosen; }

    // Handlers.
    void OnUse();       // "采用", or a double click on a row: the chosen row, then OK
    void OnAllBuilds(); // the box: the table again, for the pane's own build or all three

    QLabel* m_adviceText = nullptr;
    QTableWidget* m_adviceTable = nullptr;
    QCheckBox* m_allBuildsCheck = nullptr;
    QPushButton* m_useButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

private:
    void ShowAdvice(const Advice& advice);
    void ShowPassing(const std::vector<Candidate>& passing);
    void ShowClosest(const Candidate& closest);
    void AddRow(const Candidate& candidate);

    Pane m_pane;                 // the pane on the form
    std::vector<BuildUp> m_rows; // the build-up of each row, top to bottom, when they pass
    std::optional<BuildUp> m_chosen;
};
