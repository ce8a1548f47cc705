// Excel workbook out, through libxlsxwriter in its constant-memory mode: each row goes to a
// temporary file as soon as it is complete, so memory stays flat however many panes there are.
// Numbers are stored as numbers at full precision; a sheet that is full (1,048,576 rows)
// continues on the next one, header and all.
#include <charconv>
#include <cmath>
#include <xlsxwriter.h>

#include "pane_writer.h"

namespace {

// A float as the decimal a reader expects (0.45f as 0.45, not 0.449999988079071).
double AsDecimal(float value)
{
    std::string text;
    AppendShortest(text, value);
    double decimal = value;
    std::from_chars(text.data(), text.data() + text.size(), decimal);
    return decimal;
}

class XlsxWriter : public PaneWriter {
public:
    XlsxWriter(lxw_workbook* workbook, std::vector<int> columns)
        : workbook_(workbook), columns_(std::move(columns))
    {
        bold_ = workbook_add_format(workbook_);
        format_set_bold(bold_);
        StartSheet();
    }

    ~XlsxWriter() override
    {
        if (workbook_)
            workbook_close(workbook_);
    }

    void Write(std::span<const Cell> cells) override
    {
        if (row_ >= LXW_ROW_MAX)
            StartSheet();
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const auto column = static_cast<lxw_col_t>(i);
            const Cell& cell = cells[static_cast<std::size_t>(columns_[i])];
            switch (cell.kind) {
            case CellKind::Empty: break;
            case CellKind::Text: WriteText(column, cell.text); break;
            case CellKind::Float:
            case CellKind::Input: WriteNumber(column, AsDecimal(cell.shown)); break;
            case CellKind::Result:
            case CellKind::Ratio: WriteNumber(column, cell.value); break;
            case CellKind::Integer:
            case CellKind::Flag: WriteNumber(column, static_cast<double>(cell.integer)); break;
            }
        }
        ++row_;
    }

    bool Finish(std::string& error) override
    {
        const lxw_error result = workbook_close(workbook_);
        workbook_ = nullptr;
        if (result != LXW_NO_ERROR) {
            error = lxw_strerror(result);
            return false;
        }
        return true;
    }

private:
    void StartSheet()
    {
        ++sheets_;
        const std::string name = sheets_ == 1 ? "panes" : "panes " + std::to_string(sheets_);
        sheet_ = workbook_add_worksheet(workbook_, name.c_str());
        worksheet_freeze_panes(sheet_, 1, 0);
        const auto all = OutputColumns();
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const std::string header(all[static_cast<std::size_t>(columns_[i])].name);
            worksheet_write_string(sheet_, 0, static_cast<lxw_col_t>(i), header.c_str(), bold_);
        }
        row_ = 1;
    }

    void WriteText(lxw_col_t column, std::string_view text)
    {
        // A cell holds at most 32767 characters; cut longer texts at a character boundary.
        constexpr std::size_t kMaxCellBytes = 32767 - 3;
        if (text.size() > kMaxCellBytes) {
            std::size_t cut = kMaxCellBytes;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
            scratch_.assign(text.substr(0, cut));
            scratch_ += "…";
            worksheet_write_string(sheet_, row_, column, scratch_.c_str(), nullptr);
            return;
        }
        scratch_.assign(text);
        worksheet_write_string(sheet_, row_, column, scratch_.c_str(), nullptr);
    }

    void WriteNumber(lxw_col_t column, double value)
    {
        if (std::isfinite(value)) {
            worksheet_write_number(sheet_, row_, column, value, nullptr);
        } else {
            scratch_.clear();
            AppendShortest(scratch_, value);
            worksheet_write_string(sheet_, row_, column, scratch_.c_str(), nullptr);
        }
    }

    lxw_workbook* workbook_;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* bold_ = nullptr;
    std::vector<int> columns_;
    lxw_row_t row_ = 0;
    int sheets_ = 0;
    std::string scratch_;
};

} // namespace

std::unique_ptr<PaneWriter> MakeXlsxWriter(const std::string& path, std::vector<int> columns,
                                           std::string& error)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (!workbook) {
        error = "cannot create the workbook";
        return nullptr;
    }
    return std::make_unique<XlsxWriter>(workbook, std::move(columns));
}
