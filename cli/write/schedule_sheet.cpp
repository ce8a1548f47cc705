// Each checked row becomes a SheetPane from the run that gave its figures; a row refused for its
// geometry or its inputs becomes a pane without a sheet, so that the sheet library gives the
// reason. A PDF is laid out by Qt's rich text, which needs a QGuiApplication: one is
// made while the sheet is written, on the offscreen platform unless the environment names
// another, so that a server without a display can write it.
#include "schedule_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "calculation_sheet.h"
#include "text_util.h"

namespace {

constexpr std::size_t kRowsNamed = 20;

// The status line Qt's warnings must keep clear of while a PDF is made. Qt's message handler is
// a plain function, called from whichever thread warns, so it finds the line here.
std::atomic<TerminalProgress*> qtStatusLine{nullptr};

// Qt's warnings while a PDF is made are told as glasscheck's own, less the notice that every
// session without a login (a server, a CI job) gets: with no XDG_RUNTIME_DIR, Qt takes a folder
// of its own, which writing a file does not need.
void TellQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    const std::string line = "glasscheck: Qt: " + message.toStdString();
    if (TerminalProgress* status = qtStatusLine.load())
        status->Tell(stderr, line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

SheetHeader HeaderWith(const SheetTitle& title)
{
    SheetHeader header = CurrentSheetHeader();
    header.project = title.project;
    header.part = title.part;
    return header;
}

// Whether a text given on the command line is UTF-8, as the sheet writes it.
bool IsUtf8(const std::string& text)
{
    return QString::fromUtf8(text).toStdString() == text;
}

class SheetFile : public ScheduleSheet {
public:
    SheetFile(std::string path, QString qtPath, SheetFormat format, const SheetTitle& title)
        : path_(std::move(path)), format_(format),
          writer_(std::move(qtPath), format, HeaderWith(title))
    {
    }

    ~SheetFile() override { StopQt(); }

    void Add(const PaneReport& report) override
    {
        std::string label = CleanForOutput(report.row.id);
        if (label.empty() && report.raw.line > 0)
            label = "第 " + std::to_string(report.raw.line) + " 行";
        SheetPane pane;
        switch (report.outcome.status) {
        case PaneStatus::Ok:
        case PaneStatus::InvalidGeometry:
            pane = SheetPaneOf(std::move(label), report.outcome.run);
            break;
        case PaneStatus::InputError:
            pane = SheetPaneWithInputError(std::move(label), report.row.errors);
            break;
        }
        if (HasSheet(pane)) {
            StartQt();
            writer_.Add(pane);
            ++sheets_;
            return;
        }
        if (++omitted_ > kRowsNamed)
            return;
        if (!named_.empty())
            named_ += ", ";
        named_ += report.raw.line > 0 ? "line " + std::to_string(report.raw.line) : "the pane";
        if (!report.row.id.empty())
            named_ += ' ' + QuoteForMessage(report.row.id);
        named_ += " (" + WhyNoSheet(pane) + ")";
    }

    bool Finish(std::vector<std::string>& told, std::string& error) override
    {
        if (omitted_ > 0) {
            std::string line = path_ + ": no sheet for " + std::to_string(omitted_) +
                               (omitted_ == 1 ? " row: " : " rows: ") + named_;
            if (omitted_ > kRowsNamed)
                line += " and " + std::to_string(omitted_ - kRowsNamed) + " more";
            told.push_back(line);
        }
        const SheetOutcome outcome = writer_.Finish([this](int drawn, int pages) {
            if (status_)
                status_->Show("glasscheck: " + path_ + ": page " + std::to_string(drawn) + " of " +
                              std::to_string(pages) + " drawn");
        });
        if (status_)
            status_->Erase();
        StopQt();
        if (sheets_ == 0) {
            told.push_back(path_ + ": no pane has a sheet: nothing written");
            return true;
        }
        if (!outcome.written) {
            error = outcome.error;
            return false;
        }
        return true;
    }

    void UseStatusLine(TerminalProgress* status) override { status_ = status; }

private:
    // A PDF is laid out by Qt's rich text, which needs a QGuiApplication from the first sheet
    // until the file is complete.
    void StartQt()
    {
        if (format_ != SheetFormat::Pdf || application_ || QCoreApplication::instance() != nullptr)
            return;
        qtStatusLine = status_;
        previousHandler_ = qInstallMessageHandler(TellQtMessage);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_.emplace(argc_, argv_);
    }

    void StopQt()
    {
        if (!application_)
            return;
        application_.reset();
        qInstallMessageHandler(previousHandler_);
        qtStatusLine = nullptr;
    }

    std::string path_;
    SheetFormat format_;
    std::uint64_t sheets_ = 0;
    std::uint64_t omitted_ = 0;
    std::string named_; // the first kRowsNamed rows without a sheet, with the reason
    TerminalProgress* status_ = nullptr;

    // What QGuiApplication keeps a reference to for its whole life.
    int argc_ = 1;
    char name_[11] = "glasscheck";
    char* argv_[2] = {name_, nullptr};
    std::optional<QGuiApplication> application_;
    QtMessageHandler previousHandler_ = nullptr;
    // Declared last, so that it is let go of before the application it draws with.
    SheetWriter writer_;
};

} // namespace

std::unique_ptr<ScheduleSheet> OpenScheduleSheet(const std::string& path, const SheetTitle& title,
                                                 std::string& error)
{
    for (const auto& [option, text] :
         {std::pair{"--project", &title.project}, std::pair{"--part", &title.part}}) {
        if (!IsUtf8(*text)) {
            error = std::string(option) + " " + QuoteForMessage(*text, text->size()) +
                    ": the text is not valid UTF-8";
            return nullptr;
        }
    }
    // The file name exactly as given: a name that would not come back as the same bytes is
    // refused rather than written elsewhere.
    const QString qtPath = QFile::decodeName(path.c_str());
    if (QFile::encodeName(qtPath).toStdString() != path) {
        error =
            "--sheet " + QuoteForMessage(path, path.size()) + ": the file name is not valid UTF-8";
        return nullptr;
    }
    const std::optional<SheetFormat> format = SheetFormatOf(qtPath);
    if (!format) {
        error = "--sheet " + path +
                ": a calculation sheet is written as .html (or .htm) or .pdf; name the file so";
        return nullptr;
    }
    const QFileInfo file(qtPath);
    if (!file.dir().exists()) {
        error = "--sheet " + path + ": the folder " +
                QFile::encodeName(file.dir().path()).toStdString() + " does not exist";
        return nullptr;
    }
    if (file.isDir()) {
        error = "--sheet " + path + ": that is a folder, not a file";
        return nullptr;
    }
    return std::make_unique<SheetFile>(path, qtPath, *format, title);
}
