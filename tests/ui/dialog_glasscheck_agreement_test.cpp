// The dialog and glasscheck give the same figures for the same pane. A generated façade schedule
// (the benchmarks' mixed schedule, with panes at the edges of the inputs' ranges and texts at the
// edges of the field rules added) is checked by the built glasscheck, and each of its panes is
// typed into the dialog as a user types it and checked there, under both editions of the codes.
// Every load, stress, deflection and mark the dialog shows must read as glasscheck writes it, and
// a pane one of them refuses (a field, or the geometry) must be refused by the other alike.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

#include "bitmap_resources.h"
#include "control_ids.h"
#include "dialog_test_support.h"
#include "field_text.h"
#include "glass_dlg.h"
#include "mixed_schedule.h"
#include "pane_inputs.h"
#include "system_menu.h"
#include "vocabulary.h"

namespace {

// Enough panes for every support type, build, kind, terrain and seismic level, both load modes
// and a few misfitting geometries; the edge cases below are laid over the first of them.
constexpr long kMixedPanes = 200;

// Values at the ends of the ranges and texts at the edges of the field rules, each laid over a
// few of the generated panes (a text refused where the pane uses its field is taken where it
// does not).
struct EdgeCase {
    QList<QPair<QString, QString>> cells; // column, text
};
const EdgeCase kEdgeCases[] = {
    {{{"a", "50000"}, {"b", "50000"}}},
    {{{"a", "50000.1"}}},
    {{{"a", "0"}}},
    {{{"a", "0.001"}, {"b", "0.001"}}},
    {{{"t1", "3"}, {"t2", "3"}}},
    {{{"t1", "100"}, {"t2", "100"}}},
    {{{"t1", "2"}}},
    {{{"t2", "101"}}},
    {{{"t2", "0"}}},
    {{{"t1", "006"}, {"t2", "+8"}}},
    {{{"t1", "8.0"}}},
    {{{"t2", "-6"}}},
    {{{"height", "1000"}}},
    {{{"height", "1000.01"}}},
    {{{"height", "0"}}},
    {{{"height", "0.001"}}},
    {{{"height", "1e-45"}}},
    {{{"height", "5"}, {"terrain", "D"}}},
    {{{"shape_coeff", "0"}}},
    {{{"shape_coeff", "5"}, {"wind_pressure", "5"}, {"height", "1000"}, {"terrain", "A"}}},
    {{{"shape_coeff", "5.00001"}}},
    {{{"wind_pressure", "0"}, {"seismic", "6"}}},
    {{{"wind_pressure", "-0.1"}}},
    {{{"c", "0"}, {"d", "0"}}},
    {{{"c", "1000"}, {"d", "1000"}}},
    {{{"c", "1000.5"}}},
    {{{"d", "abc"}}},
    {{{"b", ""}}},
    {{{"a", " 1.5e3 "}}},
    {{{"a", "+1500."}}},
    {{{"a", ".5e4"}}},
    {{{"a", "0x5DC"}}},
    {{{"a", "1500abc"}}},
    {{{"a", "-0"}}},
    {{{"a", "1e39"}}},
    {{{"a", "1.50000000000000000000000000e+03"}}},
    {{{"a", "1500.0000000000000000000000001"}}},
    {{{"min_load_075", "1"}, {"min_load_100", "1"}, {"wind_plus_10", "1"}}},
    {{{"min_load_075", "0"}, {"min_load_100", "0"}, {"wind_plus_10", "0"}, {"height", "3"}}},
    {{{"direct_load", "1"}, {"char_load", "0"}, {"design_load", "0"}}},
    {{{"direct_load", "1"}, {"char_load", "1000"}, {"design_load", "1000"}}},
    {{{"direct_load", "1"}, {"char_load", "1.5"}, {"design_load", ""}}},
    {{{"direct_load", "1"}, {"char_load", "1.5"}, {"design_load", "2.1"}, {"height", "0"}}},
    {{{"direct_load", "1"}, {"char_load", "0.75"}, {"design_load", "1.05"}, {"shape_coeff", "9"}}},
    {{{"build", "monolithic"}, {"t1", "19"}, {"t2", "0"}}},
    {{{"build", "laminated"}, {"kind1", "ordinary"}, {"kind2", "float"}}},
};
constexpr int kPanesPerEdgeCase = 3;

// What a front end shows for a pane, under glasscheck's column names; the figures and marks
// only for a pane that was checked.
const char* const kShownColumns[] = {"load_characteristic", "load_design",     "stress1",
                                     "check_stress1",       "stress2",         "check_stress2",
                                     "deflection",          "check_deflection"};

// The columns of a schedule as read from a CSV file without quotes.
struct Schedule {
    QStringList header;
    QList<QStringList> rows;
    int ColumnOf(const QString& name) const
    {
        const auto column = static_cast<int>(header.indexOf(name));
        if (column < 0)
            qFatal("the schedule has no column %s", qPrintable(name));
        return column;
    }
};

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The mixed schedule, then each edge case laid over a few of its panes.
Schedule MakeSchedule(const QString& folder)
{
    const QString mixed = folder + "/mixed.csv";
    WriteMixedSchedule(mixed.toStdString(), kMixedPanes);
    const QStringList lines = ReadLines(mixed);
    Schedule schedule{lines.first().split(','), {}};
    for (const QString& line : lines.mid(1))
        schedule.rows.append(line.split(','));
    int base = 0;
    for (std::size_t e = 0; e < std::size(kEdgeCases); ++e)
        for (int copy = 0; copy < kPanesPerEdgeCase; ++copy, ++base) {
            QStringList row = schedule.rows.at(base % kMixedPanes);
            row[schedule.ColumnOf("id")] = QString("E%1-%2").arg(e).arg(row.first());
            for (const auto& [column, text] : kEdgeCases[e].cells)
                row[schedule.ColumnOf(column)] = text;
            schedule.rows.append(row);
        }
    return schedule;
}

void WriteSchedule(const Schedule& schedule, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write((schedule.header.join(',') + '\n').toUtf8());
    for (const QStringList& row : schedule.rows)
        file.write((row.join(',') + '\n').toUtf8());
}

// The inputs a user types as numbers.
bool IsTyped(const InputDescription& input)
{
    return input.kind == InputKind::Number || input.kind == InputKind::Whole;
}

// The columns glasscheck writes: the id, the status, the typed inputs as read, what the dialog
// shows, and last the message, which alone may hold commas.
QStringList OutputColumns()
{
    QStringList columns{"id", "status"};
    for (int i = 0; i < kPaneInputCount; ++i)
        if (const InputDescription& input = Describe(static_cast<PaneInput>(i)); IsTyped(input))
            columns.append(FromUtf8(input.key));
    for (const char* column : kShownColumns)
        columns.append(column);
    columns.append("message");
    return columns;
}

using Shown = QHash<QString, QString>; // by glasscheck's column names

// What the dialog shows after a check, and the typed inputs as its check took them.
struct DialogOutcome {
    Shown shown;
    QHash<QString, double> taken; // by column name
};

// glasscheck's results by pane id.
QHash<QString, Shown> RunGlasscheck(const QString& schedule, const QString& results,
                                    CodeEdition codes)
{
    const QStringList columns = OutputColumns();
    QProcess glasscheck;
    glasscheck.start(GLASSCHECK_PATH,
                     {"-q", schedule, "--codes",
                      FromUtf8(FindTerm(kCodesTerms, static_cast<int>(codes))->key), "--columns",
                      columns.join(','), "-o", results});
    if (!glasscheck.waitForFinished(60000) || glasscheck.exitStatus() != QProcess::NormalExit ||
        glasscheck.exitCode() > 2)
        qFatal("glasscheck did not check the schedule: %s",
               glasscheck.readAllStandardError().constData());
    QHash<QString, Shown> byId;
    const QStringList lines = ReadLines(results);
    if (lines.first() != columns.join(','))
        qFatal("glasscheck wrote other columns: %s", qPrintable(lines.first()));
    for (const QString& line : lines.mid(1)) {
        Shown shown;
        QString rest = line;
        for (const QString& column : columns.first(columns.size() - 1)) {
            const auto comma = rest.indexOf(',');
            shown[column] = rest.left(comma);
            rest = rest.mid(comma + 1);
        }
        shown["message"] = rest;
        byId[shown["id"]] = shown;
    }
    return byId;
}

// The value of a term named in a schedule by its key, its caption or its value.
int TermValue(std::span<const Term> terms, const QString& text)
{
    for (const Term& term : terms)
        if (text == FromUtf8(term.key) || text == FromUtf8(term.caption) ||
            text == QString::number(term.value))
            return term.value;
    qFatal("\"%s\" names no term", qPrintable(text));
}

QString DefaultText(PaneInput input)
{
    const double value = ValueOf(kDefaultPane, input);
    return FromUtf8(Describe(input).kind == InputKind::Whole
                        ? FormatUnsignedField(static_cast<std::uint32_t>(value))
                        : FormatFloatField(value));
}

// The inputs whose column appears in the schedule, in the order of the dialog's groups.
QList<PaneInput> InputsOf(const Schedule& schedule)
{
    QList<PaneInput> inputs;
    for (int i = 0; i < kPaneInputCount; ++i)
        if (schedule.header.contains(FromUtf8(Describe(static_cast<PaneInput>(i)).key)))
            inputs.append(static_cast<PaneInput>(i));
    return inputs;
}

} // namespace

class DialogGlasscheckAgreement : public DialogTest {
    Q_OBJECT

private slots:
    void samePanesSameFigures_data()
    {
        QTest::addColumn<int>("codes");
        QTest::addColumn<uint>("command");
        QTest::newRow("2003") << int(CodeEdition::Edition2003) << uint(Idm::Codes2003);
        QTest::newRow("current") << int(CodeEdition::Current) << uint(Idm::CodesCurrent);
    }
    void samePanesSameFigures()
    {
        QFETCH(int, codes);
        QFETCH(uint, command);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Schedule schedule = MakeSchedule(folder.path());
        WriteSchedule(schedule, folder.filePath("schedule.csv"));
        const QHash<QString, Shown> results =
            RunGlasscheck(folder.filePath("schedule.csv"), folder.filePath("results.csv"),
                          static_cast<CodeEdition>(codes));
        QCOMPARE(results.size(), schedule.rows.size());

        m_dialog->OnSysCommand(command, 0);
        QStringList differences;
        for (const QStringList& row : schedule.rows) {
            const QString id = row.at(schedule.ColumnOf("id"));
            EnterPane(schedule, row);
            const DialogOutcome dialog = CheckInDialog();
            Compare(id, dialog, results.value(id), differences);
        }
        QVERIFY2(differences.isEmpty(),
                 qPrintable(QString("%1 differences:\n").arg(differences.size()) +
                            differences.first(qMin(20, differences.size())).join('\n')));
    }

private:
    // The pane entered as a user enters it: the check boxes first, once every field reads
    // again (each box's handler reads the whole form, and a field it refused would leave the box
    // as it was), then the radio buttons and lists, then the texts of the fields that take them.
    void EnterPane(const Schedule& schedule, const QStringList& row)
    {
        const QList<PaneInput> inputs = InputsOf(schedule);
        for (PaneInput input : inputs)
            if (IsTyped(Describe(input)))
                Type(input, DefaultText(input));
        for (PaneInput input : inputs) {
            const InputDescription& d = Describe(input);
            const QString text = row.at(schedule.ColumnOf(FromUtf8(d.key)));
            if (d.kind != InputKind::Flag)
                continue;
            auto* box = qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(ControlOf(input)));
            if (box->isChecked() != (text == "1"))
                Click(*m_dialog, ControlOf(input));
        }
        for (PaneInput input : inputs) {
            const InputDescription& d = Describe(input);
            const QString text = row.at(schedule.ColumnOf(FromUtf8(d.key)));
            if (d.kind == InputKind::Choice) {
                const int value = TermValue(d.vocabulary->terms, text);
                if (auto* list = qobject_cast<QComboBox*>(m_dialog->GetDlgItem(ControlOf(input))))
                    list->setCurrentIndex(value);
                else
                    ClickRadio(*m_dialog, ControlOf(input), value);
            } else if (IsTyped(d)) {
                Type(input, text);
            }
        }
        m_closer->Boxes(); // the message of direct-load mode
    }

    // Into a field the form lets the user type in: not b, c or d where the support type takes
    // none, nor the loads while they are computed.
    void Type(PaneInput input, const QString& text)
    {
        QLineEdit* edit = Edit(*m_dialog, ControlOf(input));
        if (edit->isEnabled() && !edit->isReadOnly())
            edit->setText(text);
    }

    // Presses "玻璃验算" and reads what the dialog then shows, as glasscheck names it.
    DialogOutcome CheckInDialog()
    {
        const qsizetype before = m_closer->Boxes().size();
        PressCheck(*m_dialog);
        const QList<ModalBox> boxes = m_closer->Boxes().mid(before);
        DialogOutcome outcome;
        Shown& shown = outcome.shown;
        if (!boxes.isEmpty()) {
            // A refused field shows its message, the input notes stand for a refused geometry.
            const bool refused = !boxes.first().text.isEmpty();
            shown["status"] = refused ? "input-error" : "invalid-geometry";
            if (refused) {
                shown["column"] = RefusedColumn();
                shown["message"] = boxes.first().text;
            }
            return outcome;
        }
        shown["status"] = "ok";
        shown["load_characteristic"] = FieldText(*m_dialog, Idc::CharLoad);
        shown["load_design"] = FieldText(*m_dialog, Idc::DesignLoad);
        const struct {
            const char* figure;
            const char* check;
            int field;
            int mark;
        } results[] = {{"stress1", "check_stress1", Idc::Stress1, Idc::Stress1Mark},
                       {"stress2", "check_stress2", Idc::Stress2, Idc::Stress2Mark},
                       {"deflection", "check_deflection", Idc::Deflection, Idc::DeflectionMark}};
        for (const auto& r : results) {
            if (!IsShown(*m_dialog, r.field))
                continue; // ply 2 of a monolithic pane
            shown[r.figure] = FieldText(*m_dialog, r.field);
            shown[r.check] = ShowsBitmap(*m_dialog, r.mark, Res::BitmapPass)   ? "pass"
                             : ShowsBitmap(*m_dialog, r.mark, Res::BitmapFail) ? "fail"
                                                                               : "no mark";
        }
        // The typed inputs as the check took them.
        const Pane& pane = m_dialog->m_lastCheck->pane;
        for (int i = 0; i < kPaneInputCount; ++i) {
            const auto input = static_cast<PaneInput>(i);
            if (IsTyped(Describe(input)) && Uses(pane, input))
                outcome.taken[FromUtf8(Describe(input).key)] = ValueOf(pane, input);
        }
        return outcome;
    }

    // "column t1: ", the column of the field the dialog has just refused and focused.
    QString RefusedColumn() const
    {
        for (int i = 0; i < kPaneInputCount; ++i) {
            const auto input = static_cast<PaneInput>(i);
            if (IsTyped(Describe(input)) &&
                m_dialog->focusWidget() == m_dialog->GetDlgItem(ControlOf(input)))
                return "column " + FromUtf8(Describe(input).key) + ": ";
        }
        return "no field focused";
    }

    static void Compare(const QString& id, const DialogOutcome& dialog, const Shown& glasscheck,
                        QStringList& differences)
    {
        const auto differ = [&](const QString& what, const QString& shown, const QString& written) {
            differences.append(QString("%1: %2: the dialog shows \"%3\", glasscheck writes \"%4\"")
                                   .arg(id, what, shown, written));
        };
        const Shown& shown = dialog.shown;
        if (shown["status"] != glasscheck["status"]) {
            differ("status", shown["status"] + " " + shown["message"],
                   glasscheck["status"] + " " + glasscheck["message"]);
            return;
        }
        // Both refuse the pane; the field the dialog stops at is among the columns glasscheck
        // names, with the dialog's message.
        if (shown["status"] == "input-error" && !(glasscheck["message"].contains(shown["column"]) &&
                                                  glasscheck["message"].contains(shown["message"])))
            differ("message", shown["column"] + shown["message"], glasscheck["message"]);
        if (shown["status"] != "ok")
            return;
        for (const char* column : kShownColumns)
            if (shown[column] != glasscheck[column])
                differ(column, shown[column], glasscheck[column]);
        // The inputs glasscheck writes as read: each the value the dialog's check took.
        for (auto taken = dialog.taken.begin(); taken != dialog.taken.end(); ++taken) {
            const QString written = glasscheck[taken.key()];
            const std::optional<float> read = ParseFloatField(written.toStdString());
            if (!read || double(*read) != taken.value())
                differ(taken.key() + " as read", QString::number(taken.value(), 'g', 9), written);
        }
    }
};

QTEST_MAIN(DialogGlasscheckAgreement)
#include "dialog_glasscheck_agreement_test.moc"
