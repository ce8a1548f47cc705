// CSV out: a header of the selected column names, then one line per pane (LF line ends, quotes
// only where a field needs them). Figures have six significant digits, as the dialog shows;
// inputs are written in full, so that the results read back as the same schedule.
#include <charconv>

#include "text_pane_writer.h"

namespace {

void AppendField(std::string& out, std::string_view text)
{
    bool plain = true;
    for (const char ch : text)
        plain = plain && ch != ',' && ch != '"' && ch != '\r' && ch != '\n';
    if (plain) {
        out.append(text);
        return;
    }
    out += '"';
    for (const char ch : text) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

// A spreadsheet takes a cell that begins with one of these as a formula, which a label or a
// message written here must never become.
bool OpensAFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos;
}

// A text that is a number as a whole ("-5", a refused value echoed back) is no formula.
bool IsANumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Text cells that would open a formula get the leading apostrophe by which spreadsheets
// keep a cell as text; numbers are never touched.
void AppendTextField(std::string& out, std::string_view text)
{
    if (!OpensAFormula(text) || IsANumber(text)) {
        AppendField(out, text);
        return;
    }
    std::string guarded = "'";
    guarded.append(text);
    AppendField(out, guarded);
}

class CsvWriter : public TextPaneWriter {
public:
    CsvWriter(std::FILE* out, std::vector<int> columns)
        : TextPaneWriter(out), columns_(std::move(columns))
    {
        const auto all = OutputColumns();
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0)
                buffer_ += ',';
            AppendField(buffer_, all[static_cast<std::size_t>(columns_[i])].name);
        }
        buffer_ += '\n';
    }

    void Write(std::span<const Cell> cells) override
    {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0)
                buffer_ += ',';
            const Cell& cell = cells[static_cast<std::size_t>(columns_[i])];
            switch (cell.kind) {
            case CellKind::Empty: break;
            case CellKind::Text: AppendTextField(buffer_, cell.text); break;
            case CellKind::Float:
            case CellKind::Result: AppendSixDigits(buffer_, cell.shown); break;
            case CellKind::Ratio: AppendSixDigits(buffer_, cell.value); break;
            case CellKind::Input: AppendShortest(buffer_, cell.shown); break;
            case CellKind::Integer:
            case CellKind::Flag: AppendInteger(buffer_, cell.integer); break;
            }
        }
        buffer_ += '\n';
        FlushIfFull();
    }

    bool Finish(std::string& error) override { return FinishText(error); }

private:
    std::vector<int> columns_;
};

} // namespace

std::unique_ptr<PaneWriter> MakeCsvWriter(std::FILE* out, std::vector<int> columns)
{
    return std::make_unique<CsvWriter>(out, std::move(columns));
}
