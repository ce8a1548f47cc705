// The calculation sheet from the dialog: the window menu's entry greyed until a check has run,
// the sheet of the last valid check written as HTML or PDF to exactly the file chosen, the
// format from the extension or the selected filter, and a sheet that cannot be written reported.
// The save dialog is replaced by answers the tests give.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

#include "control_ids.h"
#include "control_operations.h"
#include "dialog_test_support.h"
#include "glass_dlg.h"
#include "sheet_figures.h"
#include "sheet_file.h"
#include "sheet_title.h"
#include "system_menu.h"
#include "test_panes.h"

namespace {

enum class Check { Valid, InvalidGeometry };

const QString kAboutEntry = QStringLiteral("关于本程序(&A)……");
const QString kExportEntry = QStringLiteral("导出计算书(&S)……");

// The figures of the opening pane's check, as its fields show them.
const char* const kDefaultFigures[] = {
    GoldenOf(SupportType::FourEdges).stress1, GoldenOf(SupportType::FourEdges).stress2,
    GoldenOf(SupportType::FourEdges).deflection, kGoldenCharLoad, kGoldenDesignLoad};

// A figure of the dialog as the sheet writes it: to four significant figures.
QString OnSheet(const char* figure)
{
    return QString::fromStdString(Fig(std::fabs(std::stod(figure))));
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot prepare %s", qPrintable(path));
}

} // namespace

Q_DECLARE_METATYPE(QList<Check>)

class SheetExport : public DialogTest {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    SheetFileChoice m_answer; // what the save dialog answers
    QStringList m_offered;    // the paths the dialog offered, one per question
    // What the title dialog answers: nothing for cancel; by default what it offered.
    std::function<std::optional<SheetTitle>(const SheetTitle&)> m_title;
    QList<SheetTitle> m_titlesOffered;

    QString InDir(const QString& name) const { return m_dir->filePath(name); }
    QStringList FilesInDir() const { return QDir(m_dir->path()).entryList(QDir::Files); }

    void Run(Check check)
    {
        Click(*m_dialog, check == Check::Valid ? Idc::SupportFourEdges : Idc::SupportSixPoints);
        const qsizetype boxes = m_closer->Boxes().size();
        PressCheck(*m_dialog); // six points with b = 1500: a span ratio it does not take
        // A refused geometry opens the input notes; a valid one opens nothing.
        QCOMPARE(m_closer->Boxes().size(), boxes + (check == Check::Valid ? 0 : 1));
    }
    bool Export() { return m_dialog->OnSysCommand(Idm::ExportSheet, 0); }

private slots:
    void init()
    {
        SetUp();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_answer = {};
        m_offered.clear();
        m_dialog->m_askSheetFile = [this](const QString& suggested) {
            m_offered.append(suggested);
            return m_answer;
        };
        m_title = [](const SheetTitle& offered) { return std::optional<SheetTitle>(offered); };
        m_titlesOffered.clear();
        m_dialog->m_askSheetTitle = [this](const SheetTitle& offered) {
            m_titlesOffered.append(offered);
            return m_title(offered);
        };
    }
    void cleanup()
    {
        TearDown();
        m_dir.reset();
    }

    // Beside the about entry, greyed until a check with a valid geometry has run; a refused
    // geometry afterwards leaves it enabled, as the last valid check is still there to write.
    void entryEnabled_data()
    {
        QTest::addColumn<QList<Check>>("checks");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("right after opening") << QList<Check>{} << false;
        QTest::newRow("invalid geometry") << QList<Check>{Check::InvalidGeometry} << false;
        QTest::newRow("valid") << QList<Check>{Check::Valid} << true;
        QTest::newRow("invalid, then valid")
            << QList<Check>{Check::InvalidGeometry, Check::Valid} << true;
        QTest::newRow("valid, then invalid")
            << QList<Check>{Check::Valid, Check::InvalidGeometry} << true;
    }
    void entryEnabled()
    {
        QFETCH(QList<Check>, checks);
        QFETCH(bool, enabled);
        for (Check check : checks)
            Run(check);
        const QStringList expected{
            kAboutEntry,          kExportEntry + (enabled ? "" : " (disabled)"),
            "推荐玻璃配置(&R)……", "",
            "按2003版规范计算",   "按现行规范计算"};
        QCOMPARE(BackgroundMenuEntries(*m_dialog, Qt::Key_Escape), expected);

        // The Windows system menu takes the same entries.
        const QList<SystemMenuEntry> entries = m_dialog->SystemMenuEntries();
        QCOMPARE(entries.size(), 5);
        QCOMPARE(entries[1].command, Idm::ExportSheet);
        QCOMPARE(entries[1].text, kExportEntry);
        QCOMPARE(entries[1].enabled, enabled);
    }

    // A command that reaches the window while the entry is greyed asks nothing and writes
    // nothing; it is still the program's own and not left to the window system.
    void commandBeforeValidCheck()
    {
        Run(Check::InvalidGeometry);
        const qsizetype notes = m_closer->Boxes().size();
        m_answer = {InDir("sheet.html"), HtmlSheetFilter()};
        QVERIFY(m_dialog->OnSysCommand(Idm::ExportSheet | 0x3, 0));
        QVERIFY(m_offered.isEmpty());
        QCOMPARE(m_closer->Boxes().size(), notes);
        QVERIFY(FilesInDir().isEmpty());
    }

    // The access key in the background's menu; the first question offers a sheet in the
    // documents, the next the sheet last written.
    void chosenFromBackgroundMenu()
    {
        PressCheck(*m_dialog);
        m_answer = {InDir("sheet.html"), HtmlSheetFilter()};
        BackgroundMenuEntries(*m_dialog, Qt::Key_S);
        QCOMPARE(FilesInDir(), QStringList{"sheet.html"});
        QCOMPARE(m_offered.size(), 1);
        QCOMPARE(QFileInfo(m_offered[0]).fileName(), QString("计算书.pdf"));

        QVERIFY(Export());
        QCOMPARE(m_offered.size(), 2);
        QCOMPARE(m_offered[1], InDir("sheet.html"));
        QVERIFY(m_closer->Boxes().isEmpty());
    }

    // The sheet carries the dialog's figures and the name given to its file; the extension
    // typed decides the format whatever filter was selected.
    void htmlOfDefaultCheck()
    {
        PressCheck(*m_dialog);
        m_answer = {InDir("幕墙A1.html"), PdfSheetFilter()};
        QVERIFY(Export());
        QVERIFY(m_closer->Boxes().isEmpty());
        QCOMPARE(FilesInDir(), QStringList{"幕墙A1.html"});
        const QString html = QString::fromUtf8(Contents(InDir("幕墙A1.html")));
        for (const char* figure : kDefaultFigures)
            QVERIFY2(html.contains(OnSheet(figure)), figure);
        QVERIFY(html.contains("幕墙A1"));
    }

    // The head's project and part are asked for and remembered for the next sheet; the label
    // offered is the file's name, and the one given stands in the head.
    void titleInTheHead()
    {
        PressCheck(*m_dialog);
        m_title = [](const SheetTitle&) {
            return std::optional<SheetTitle>({"滨江大厦", "东立面幕墙", "GL-7"});
        };
        m_answer = {InDir("first.html"), HtmlSheetFilter()};
        QVERIFY(Export());
        const QString html = QString::fromUtf8(Contents(InDir("first.html")));
        for (const char* text : {"滨江大厦", "东立面幕墙", "GL-7"})
            QVERIFY2(html.contains(QString::fromUtf8(text)), text);
        QCOMPARE(m_titlesOffered.size(), 1);
        QCOMPARE(m_titlesOffered[0].label, QString("first"));

        m_title = [](const SheetTitle& offered) { return std::optional<SheetTitle>(offered); };
        m_answer = {InDir("second.html"), HtmlSheetFilter()};
        QVERIFY(Export());
        QCOMPARE(m_titlesOffered.size(), 2);
        QCOMPARE(m_titlesOffered[1].project, QString("滨江大厦"));
        QCOMPARE(m_titlesOffered[1].part, QString("东立面幕墙"));
        QCOMPARE(m_titlesOffered[1].label, QString("second"));
    }

    // Cancelling the title writes nothing.
    void titleCancelled()
    {
        PressCheck(*m_dialog);
        m_title = [](const SheetTitle&) { return std::optional<SheetTitle>(); };
        m_answer = {InDir("sheet.html"), HtmlSheetFilter()};
        QVERIFY(Export());
        QVERIFY(FilesInDir().isEmpty());
        QVERIFY(m_closer->Boxes().isEmpty());
    }

    void pdfOfDefaultCheck()
    {
        PressCheck(*m_dialog);
        m_answer = {InDir("sheet.PDF"), HtmlSheetFilter()};
        QVERIFY(Export());
        QVERIFY(m_closer->Boxes().isEmpty());
        QCOMPARE(FilesInDir(), QStringList{"sheet.PDF"});
        QVERIFY(Contents(InDir("sheet.PDF")).startsWith("%PDF"));
    }

    // After a check refused for its geometry, the sheet is still that of the last valid check,
    // the one whose numbers the fields show.
    void lastValidCheck()
    {
        PressCheck(*m_dialog);
        Run(Check::InvalidGeometry);
        m_answer = {InDir("sheet.html"), HtmlSheetFilter()};
        QVERIFY(Export());
        const QString html = QString::fromUtf8(Contents(InDir("sheet.html")));
        for (const char* figure : kDefaultFigures)
            QVERIFY2(html.contains(OnSheet(figure)), figure);
    }

    // A name without an extension takes the selected filter's; a name with another extension
    // is written exactly as chosen, in the filter's format.
    void formatFromFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("PDF filter") << "sheet" << PdfSheetFilter() << "sheet.pdf" << true;
        QTest::newRow("HTML filter") << "sheet" << HtmlSheetFilter() << "sheet.html" << false;
        QTest::newRow("other extension, PDF")
            << "sheet.txt" << PdfSheetFilter() << "sheet.txt" << true;
        QTest::newRow("other extension, HTML")
            << "sheet.txt" << HtmlSheetFilter() << "sheet.txt" << false;
    }
    void formatFromFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(bool, pdf);
        PressCheck(*m_dialog);
        m_answer = {InDir(name), filter};
        QVERIFY(Export());
        QVERIFY(m_closer->Boxes().isEmpty());
        QCOMPARE(FilesInDir(), QStringList{written});
        const QByteArray contents = Contents(InDir(written));
        QCOMPARE(contents.startsWith("%PDF"), pdf);
        QCOMPARE(contents.contains(OnSheet(GoldenOf(SupportType::FourEdges).stress1).toUtf8()),
                 !pdf);
    }

    // The save dialog confirmed the name it returned; a file of the name with the extension
    // added is replaced only once the user has said so here.
    void existingFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asked");
        QTest::newRow("extension added") << "sheet" << true;
        QTest::newRow("extension typed") << "sheet.pdf" << false;
    }
    void existingFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, asked);
        PressCheck(*m_dialog);
        WriteFile(InDir("sheet.pdf"), "an earlier sheet");
        m_answer = {InDir(name), PdfSheetFilter()};
        QVERIFY(Export());
        if (asked) {
            QCOMPARE(m_closer->Boxes().size(), 1);
            const ModalBox& box = m_closer->Boxes()[0];
            QCOMPARE(box.icon, QMessageBox::Question);
            QCOMPARE(box.title, ApplicationTitle());
            QVERIFY2(box.text.contains(QDir::toNativeSeparators(InDir("sheet.pdf"))),
                     qPrintable(box.text));
            QCOMPARE(Contents(InDir("sheet.pdf")), QByteArray("an earlier sheet")); // "否"
        } else {
            QVERIFY(m_closer->Boxes().isEmpty());
            QVERIFY(Contents(InDir("sheet.pdf")).startsWith("%PDF"));
        }
    }

    void cancelled()
    {
        PressCheck(*m_dialog);
        const QString workingDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path())); // where a relative name would land
        m_answer = {QString(), PdfSheetFilter()};
        const bool handled = Export();
        QVERIFY(QDir::setCurrent(workingDir));
        QVERIFY(handled);
        QCOMPARE(m_offered.size(), 1);
        QVERIFY(m_closer->Boxes().isEmpty());
        QVERIFY(FilesInDir().isEmpty());
    }

    void cannotWrite()
    {
        PressCheck(*m_dialog);
        m_answer = {InDir("missing/sheet.pdf"), PdfSheetFilter()};
        QVERIFY(Export());
        QCOMPARE(m_closer->Boxes().size(), 1);
        const ModalBox& box = m_closer->Boxes()[0];
        QCOMPARE(box.title, ApplicationTitle());
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QStringList{"确定"});
        const QString prefix = QStringLiteral("计算书未能写出：");
        QVERIFY2(box.text.startsWith(prefix) && box.text.size() > prefix.size(),
                 qPrintable(box.text));
        QVERIFY(!QFileInfo::exists(InDir("missing")));

        // The failed file is not offered again; the answer fails once more, and is reported.
        QVERIFY(Export());
        QCOMPARE(QFileInfo(m_offered[1]).fileName(), QString("计算书.pdf"));
        QCOMPARE(m_closer->Boxes().size(), 2);
    }
};

QTEST_MAIN(SheetExport)
#include "sheet_export_test.moc"
