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
            char integer[24];
            switch (cell.kind) {
            case CellKind::Empty: break;
            case CellKind::Text: AppendField(buffer_, cell.text); break;
            case CellKind::Float:
            case CellKind::Result: AppendSixDigits(buffer_, cell.shown); break;
            case CellKind::Ratio: AppendSixDigits(buffer_, cell.value); break;
            case CellKind::Input: AppendShortest(buffer_, cell.shown); break;
            case CellKind::Integer:
            case CellKind::Flag:
                buffer_ += std::string_view(
                    integer,
                    static_cast<std::size_t>(
                        std::to_chars(integer, integer + sizeof integer, cell.integer).ptr -
                        integer));
                break;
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
