// CSV out: a header of the selected column names, then one line per pane (LF line ends, quotes
// only where a field needs them). Figures have six significant digits, as the dialog shows;
// inputs are written in full, so that the results read back as the same schedule.
#include <algorithm>
#include <charconv>

#include "field_text.h"
#include "text_pane_writer.h"

namespace {

bool NeedsQuotes(std::string_view text)
{
    for (const char ch : text)
        if (ch == ',' || ch == '"' || ch == '\r' || ch == '\n')
            return true;
    return false;
}

// The most a text takes as a field: a guarding apostrophe, every byte a doubled quote, and the
// two quotes around it.
std::size_t MostFieldChars(std::string_view text)
{
    return 2 * (text.size() + 1) + 2;
}

// Writes `text` as a field, `prefix` (empty or the apostrophe) before it, in quotes where the
// field needs them; returns the end of what was written.
char* WriteField(char* out, std::string_view prefix, std::string_view text)
{
    if (!NeedsQuotes(text)) { // the apostrophe never needs them
        out = std::copy(prefix.begin(), prefix.end(), out);
        return std::copy(text.begin(), text.end(), out);
    }
    *out++ = '"';
    for (const std::string_view part : {prefix, text})
        for (const char ch : part) {
            if (ch == '"')
                *out++ = '"';
            *out++ = ch;
        }
    *out++ = '"';
    return out;
}

// A spreadsheet takes a cell that begins with one of these as a formula, which a label or a
// message written here must never become.
bool OpensAFormula(std::string_view text)
{
    if (text.empty())
        return false;
    const char first = text.front();
    return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' ||
           first == '\r';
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
char* WriteTextField(char* out, std::string_view text)
{
    const bool guarded = OpensAFormula(text) && !IsANumber(text);
    return WriteField(out, guarded ? std::string_view("'") : std::string_view(), text);
}

char* WriteCell(char* out, const Cell& cell)
{
    switch (cell.kind) {
    case CellKind::Empty: return out;
    case CellKind::Text: return WriteTextField(out, cell.text);
    case CellKind::Float:
    case CellKind::Result: return WriteSixDigits(out, static_cast<double>(cell.shown));
    case CellKind::Ratio: return WriteSixDigits(out, cell.value);
    case CellKind::Input: return WriteShortest(out, cell.shown);
    case CellKind::Integer:
    case CellKind::Flag: return WriteInteger(out, cell.integer);
    }
    return out;
}

// The most a cell takes, with the comma or line break after it.
std::size_t MostCellChars(const Cell& cell)
{
    const std::size_t most = cell.kind == CellKind::Text ? MostFieldChars(cell.text)
                                                         : std::max(kSixDigitsChars, kNumberChars);
    return most + 1;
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
            const std::string_view name = all[static_cast<std::size_t>(columns_[i])].name;
            std::string field(MostFieldChars(name), '\0');
            field.resize(
                static_cast<std::size_t>(WriteField(field.data(), "", name) - field.data()));
            buffer_ += field;
        }
        buffer_ += '\n';
    }

    // The row is put together in `row_`, cell by cell, and appended to the output in one piece:
    // appending each cell and each comma on its own costs more than the cells' digits.
    void Write(std::span<const Cell> cells) override
    {
        std::size_t most = 0;
        for (const int column : columns_)
            most += MostCellChars(cells[static_cast<std::size_t>(column)]);
        if (row_.size() < most)
            row_.resize(most);
        char* const start = row_.data();
        char* out = start;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0)
                *out++ = ',';
            out = WriteCell(out, cells[static_cast<std::size_t>(columns_[i])]);
        }
        *out++ = '\n';
        buffer_.append(start, out);
        FlushIfFull();
    }

    bool Finish(std::string& error) override { return FinishText(error); }

private:
    std::vector<int> columns_;
    std::vector<char> row_; // as long as the longest row so far may be
};

} // namespace

std::unique_ptr<PaneWriter> MakeCsvWriter(std::FILE* out, std::vector<int> columns)
{
    return std::make_unique<CsvWriter>(out, std::move(columns));
}
