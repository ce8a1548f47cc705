/*
 * Streams one worksheet of a workbook as rows of cells. Open reads the sheet list, the shared
 * strings and the date styles, then opens the sheet part. All of it lives in one State that never
 * moves, because SheetHandler keeps references to its name, strings, styles and row queue. Next
 * feeds the sheet to XmlStream in 64 KiB pieces; the handler turns <row> and <c> elements into
 * XlsxRow values, queues each finished row and pauses the parser. Read failures and malformed XML
 * end the rows and are kept for Failure().
 */
#include "xlsx_sheet_reader.h"

#include <algorithm>
#include <optional>

#include "xlsx_shared_strings.h"
#include "xlsx_styles.h"
#include "xlsx_workbook.h"
#include "xml_stream.h"

namespace {

constexpr std::uint32_t kMaxColumns = 16384; // A to XFD, as in Excel
constexpr std::uint64_t kMaxRows = 1048576;
// The longest part of a value or formula quoted in a message; Shortened cuts longer ones.
constexpr std::size_t kMaxFormulaShown = 60;

struct CellReference {
    std::uint32_t column;
    std::uint64_t row;
};

// "C7" → column 2, row 7; nothing when the text is no cell reference within Excel's grid.
std::optional<CellReference> ParseCellReference(std::string_view text)
{
    // Reads at most three capital letters: "XFD" gives 24·676 + 6·26 + 4 = 16384, the last column.
    // A fourth letter is left unread, which fails the reference.
    std::size_t i = 0;
    std::uint64_t column = 0;
    for (; i < text.size() && text[i] >= 'A' && text[i] <= 'Z' && i < 3; ++i)
        column = column * 26 + static_cast<std::uint64_t>(text[i] - 'A' + 1);
    std::uint64_t row = 0;
    const std::size_t digits = i;
    // Reads at most seven digits, enough for row 1048576. An eighth digit, or a lower-case letter,
    // is left unread and fails the reference.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digits < 7; ++i)
        row = row * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (i != text.size() || column == 0 || column > kMaxColumns || row == 0 || row > kMaxRows)
        return std::nullopt;
    return CellReference{static_cast<std::uint32_t>(column - 1), row};
}

std::optional<std::uint64_t> ParseIndex(std::string_view text)
{
    // Twelve digits at most keep the value far inside 64 bits, so it cannot overflow.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    return value;
}

std::string ColumnLetters(std::uint32_t column)
{
    std::string letters;
    // Counts in bijective base 26: column 0 gives n = 1, "A"; column 25 gives "Z"; column 26 gives
    // n = 27, a last letter "A", then n = 1, so "AA".
    for (std::uint64_t n = std::uint64_t{column} + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

// Cells arrive as <c r="C7" t="s" s="3"><f>…</f><v>…</v></c>, inline strings as
// <c t="inlineStr"><is><t>…</t></is></c>; rows as <row r="7">…</row> inside <sheetData>.
class SheetHandler : public XmlHandler {
public:
    SheetHandler(const std::string& sheet, const XlsxSharedStrings& strings,
                 const std::vector<bool>& dateStyles, std::deque<XlsxRow>& rows)
        : sheet_(sheet), strings_(strings), dateStyles_(dateStyles), rows_(rows)
    {
    }

    void StartElement(std::string_view name, const char** attributes) override
    {
        // Rows count only inside <sheetData>, cells only inside a row, and values, formulas and
        // text only inside an accepted cell, so a cell rejected by StartCell captures nothing.
        if (name == "sheetData")
            inData_ = true;
        else if (inData_ && name == "row")
            StartRow(XmlAttribute(attributes, "r"));
        else if (inRow_ && name == "c")
            StartCell(attributes);
        else if (inCell_ && name == "v")
            Capture(value_), hasValue_ = true;
        else if (inCell_ && name == "f")
            Capture(formula_), hasFormula_ = true;
        else if (inCell_ && name == "is")
            hasValue_ = true;
        else if (inCell_ && name == "rPh")
            inPhonetic_ = true;
        else if (inCell_ && name == "t" && !inPhonetic_)
            Capture(value_);
    }

    void EndElement(std::string_view name) override
    {
        if (name == "sheetData") {
            inData_ = false;
        } else if (inRow_ && name == "row") {
            inRow_ = false;
            // A row holding no kept cell and no problem is dropped.
            if (!row_.cells.empty() || !row_.problem.empty()) {
                rows_.push_back(std::move(row_));
                Pause(); // one row at a time, whatever a piece of the sheet holds
            }
        } else if (inCell_ && name == "c") {
            inCell_ = false;
            // Only an accepted cell reaches EndCell, so an out-of-place cell adds no value and
            // does not move the column on.
            EndCell();
        } else if (name == "rPh") {
            inPhonetic_ = false;
        } else if (name == "v" || name == "f" || name == "t") {
            // Closing one of these ends the capture, so text between elements is not appended.
            capture_ = nullptr;
        }
    }

    void Text(std::string_view text) override
    {
        // Captured text of values, formulas and inline runs all counts against the row's budget.
        if (capture_ != nullptr)
            capture_->append(Budgeted(text));
    }

private:
    void StartRow(std::string_view number)
    {
        // Per-row state starts afresh, including the text budget and the column for cells without
        // a reference.
        row_ = XlsxRow{};
        rowBytes_ = 0;
        column_ = 0;
        inRow_ = true;
        const std::optional<std::uint64_t> given = ParseIndex(number);
        // A row without r follows the last one, and an unreadable r becomes 0, which the check
        // rejects. After row 3, r="2" is reported and renumbered 4, so numbers keep rising.
        row_.number = number.empty() ? lastRow_ + 1 : given.value_or(0);
        if (row_.number <= lastRow_ || row_.number > kMaxRows) {
            row_.problem = "the sheet's row \"" + std::string(number) + "\" is out of order";
            row_.number = lastRow_ + 1;
        }
        lastRow_ = row_.number;
    }

    void StartCell(const char** attributes)
    {
        inCell_ = true;
        hasValue_ = hasFormula_ = inPhonetic_ = false;
        value_.clear();
        formula_.clear();
        type_ = XmlAttribute(attributes, "t");
        // A missing or unreadable style counts as style 0.
        style_ = ParseIndex(XmlAttribute(attributes, "s")).value_or(0);
        const std::string_view reference = XmlAttribute(attributes, "r");
        const std::optional<CellReference> at = ParseCellReference(reference);
        // A reference must name the current row and a column at or right of the next free one, so
        // after C7 a second C7 or a B7 is out of place. Only a row's first such fault is kept.
        if (!reference.empty() && (!at || at->row != row_.number || at->column < column_)) {
            if (row_.problem.empty())
                row_.problem = "the sheet's cell \"" + std::string(reference) +
                               "\" is out of place in row " + std::to_string(row_.number);
            inCell_ = false;
            return;
        }
        column_ = reference.empty() ? column_ : at->column;
    }

    void EndCell()
    {
        XlsxCell cell;
        cell.column = column_;
        // A formula whose result was never stored has nothing to read, so it becomes a problem.
        if (hasFormula_ && !hasValue_)
            cell.problem = "a formula without a calculated value (=" + Shortened(formula_) +
                           "); open the workbook in Excel and save it, which calculates it";
        else
            Interpret(cell);
        // Cells with neither text nor problem are left out; each kept cell carries its column, so
        // gaps can be rebuilt.
        if (!cell.text.empty() || !cell.problem.empty()) {
            if (!cell.problem.empty())
                cell.problem = XlsxSheetReader::CellName(sheet_, column_, row_.number) + " holds " +
                               cell.problem;
            row_.cells.push_back(std::move(cell));
        }
        // The column advances even past a dropped cell, so the next cell without a reference lands
        // one to the right.
        ++column_;
    }

    void Interpret(XlsxCell& cell)
    {
        // The captured value is an index into the shared strings; the looked-up text did not pass
        // through Text, so it is charged to the row budget here.
        if (type_ == "s") {
            const std::optional<std::uint64_t> index = ParseIndex(value_);
            if (index && *index < strings_.Size())
                cell.text = Budgeted(strings_.At(*index));
            else
                cell.problem = "a shared string (" + Shortened(value_) + ") the workbook lacks";
        } else if (type_ == "inlineStr" || type_ == "str") {
            // These values were captured, and charged to the budget, as they were parsed.
            cell.text = value_;
        } else if (type_ == "b") {
            if (value_ == "0" || value_ == "1")
                cell.text = value_ == "1" ? "true" : "false";
            else
                cell.problem = "a damaged boolean (" + Shortened(value_) + ")";
        } else if (type_ == "e") {
            cell.problem = "the error value " + Shortened(value_);
        } else if (type_ == "d") {
            cell.problem = "a date (" + Shortened(value_) + "), not a number";
        } else if (type_.empty() || type_ == "n") {
            // A number in a style marked as a date is a date, not an input. A style past the list,
            // or no styles read at all, counts as no date.
            if (!value_.empty() && style_ < dateStyles_.size() && dateStyles_[style_])
                cell.problem =
                    "a date or a time (" + Shortened(value_) + " in a date format), not a number";
            else
                cell.text = value_;
        } else {
            cell.problem = "a value of an unknown type \"" + Shortened(type_) + "\"";
        }
    }

    static std::string Shortened(std::string_view text)
    {
        // A 70-byte formula shows its first 60 bytes and an ellipsis.
        return text.size() <= kMaxFormulaShown
                   ? std::string(text)
                   : std::string(text.substr(0, kMaxFormulaShown)) + "…";
    }

    void Capture(std::string& target) { capture_ = &target; }

    // What of `text` the row still has room for; the row is reported once it overflows.
    std::string_view Budgeted(std::string_view text)
    {
        // With limit L, a row that has kept L − 5 bytes gets 5 bytes of a 12-byte piece and the
        // problem is set once; every later piece gets nothing.
        const std::size_t limit = XlsxSheetReader::kMaxRowBytes;
        const std::size_t room = limit - std::min(rowBytes_, limit);
        if (text.size() > room && row_.problem.empty())
            row_.problem =
                "the row holds more than " + std::to_string(limit / 1024) + " kB of text";
        text = text.substr(0, room);
        rowBytes_ += text.size();
        return text;
    }

    // These four refer into the reader's State, which outlives the handler.
    const std::string& sheet_;
    const XlsxSharedStrings& strings_;
    const std::vector<bool>& dateStyles_;
    std::deque<XlsxRow>& rows_;

    bool inData_ = false;
    bool inRow_ = false;
    bool inCell_ = false;
    bool inPhonetic_ = false;
    XlsxRow row_;
    std::size_t rowBytes_ = 0;
    // The last row number given out, used to catch and renumber rows out of order.
    std::uint64_t lastRow_ = 0;
    std::uint32_t column_ = 0;

    std::string type_;
    std::uint64_t style_ = 0;
    bool hasValue_ = false;
    bool hasFormula_ = false;
    std::string value_;
    std::string formula_;
    // The string that Text appends to, or null outside <v>, <f> and <t>.
    std::string* capture_ = nullptr;
};

} // namespace

// Members are destroyed in reverse order, so the parser goes before the handler it calls, the
// handler before what it refers to, and the part before its archive.
struct XlsxSheetReader::State {
    std::unique_ptr<XlsxArchive> archive;
    std::string sheetName;
    XlsxSharedStrings strings;
    std::vector<bool> dateStyles;
    std::unique_ptr<XlsxPart> part;
    std::deque<XlsxRow> rows;
    std::unique_ptr<SheetHandler> handler;
    std::unique_ptr<XmlStream> xml;
    bool fedLast = false; // the parser has been told the sheet ends
};

XlsxSheetReader::XlsxSheetReader(std::unique_ptr<State> state) : state_(std::move(state)) {}

XlsxSheetReader::~XlsxSheetReader() = default;

std::unique_ptr<XlsxSheetReader> XlsxSheetReader::Open(std::unique_ptr<XlsxArchive> archive,
                                                       const std::string& sheetName,
                                                       std::string& error)
{
    XlsxWorkbook workbook;
    // A failed step leaves its message in `error`, and the archive is released on return.
    if (!ReadWorkbook(*archive, workbook, error))
        return nullptr;
    const XlsxSheetEntry* sheet = ChooseSheet(workbook, sheetName, error);
    if (!sheet)
        return nullptr;

    auto state = std::make_unique<State>();
    state->sheetName = sheet->name;
    // Shared strings and styles are optional and are skipped when the workbook names none or the
    // package lacks them. With no styles, no number is taken for a date.
    if (!workbook.sharedStringsPart.empty() && archive->Has(workbook.sharedStringsPart) &&
        !state->strings.Read(*archive, workbook.sharedStringsPart, error))
        return nullptr;
    if (!workbook.stylesPart.empty() && archive->Has(workbook.stylesPart) &&
        !ReadDateStyles(*archive, workbook.stylesPart, state->dateStyles, error))
        return nullptr;
    // The part is opened before the archive moves into State, which keeps the archive alive as
    // long as the part.
    state->part = archive->Open(sheet->part, error);
    if (!state->part)
        return nullptr;
    state->archive = std::move(archive);
    // The handler is made only after the strings and styles it refers to have been read.
    state->handler = std::make_unique<SheetHandler>(state->sheetName, state->strings,
                                                    state->dateStyles, state->rows);
    state->xml = std::make_unique<XmlStream>(*state->handler);
    return std::unique_ptr<XlsxSheetReader>(new XlsxSheetReader(std::move(state)));
}

const std::string& XlsxSheetReader::SheetName() const
{
    return state_->sheetName;
}

bool XlsxSheetReader::Next(XlsxRow& row)
{
    State& s = *state_;
    // A paused parser may still hold part of the last piece, so it is resumed before more is read.
    // Once the end has been fed and the parser is not paused, the sheet is done.
    while (s.rows.empty() && failure_.empty()) {
        if (s.xml->Paused()) {
            if (!s.xml->Resume())
                Damaged();
        } else if (s.fedLast) {
            break;
        } else {
            ReadMore();
        }
    }
    // Rows queued before a failure are still returned; after that Next returns false, and
    // Failure() gives the reason.
    if (s.rows.empty())
        return false;
    row = std::move(s.rows.front());
    s.rows.pop_front();
    return true;
}

// Feeds the next piece of the sheet to the parser, the end of the sheet when there is none.
void XlsxSheetReader::ReadMore()
{
    char buffer[64 * 1024];
    const std::int64_t count = state_->part->Read(buffer, sizeof buffer);
    if (count < 0) {
        failure_ = "cannot read the sheet \"" + state_->sheetName + "\": " + state_->part->Error();
        return;
    }
    // A count of 0 feeds an empty final piece, so the parser can check that the sheet ended well
    // formed.
    state_->fedLast = count == 0;
    if (!state_->xml->Feed(std::string_view(buffer, static_cast<std::size_t>(count)),
                           state_->fedLast))
        Damaged();
}

void XlsxSheetReader::Damaged()
{
    failure_ = "the sheet \"" + state_->sheetName + "\" is damaged: " + state_->xml->Error();
}

std::string XlsxSheetReader::CellName(const std::string& sheet, std::uint32_t column,
                                      std::uint64_t row)
{
    // A name made only of letters, digits, "_", "." and non-ASCII bytes is written bare, and any
    // other name, or an empty one, is quoted. "Panes" at column 2, row 7 gives Panes!C7, and
    // "it's" gives 'it''s'!C7.
    const bool plain = !sheet.empty() && std::all_of(sheet.begin(), sheet.end(), [](char ch) {
        return static_cast<unsigned char>(ch) >= 0x80 || (ch >= '0' && ch <= '9') ||
               (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' || ch == '.';
    });
    std::string name(plain ? "" : "'");
    for (const char ch : sheet) {
        name.push_back(ch);
        if (!plain && ch == '\'')
            name.push_back(ch); // a quote in a quoted name is doubled
    }
    if (!plain)
        name.push_back('\'');
    return name + '!' + ColumnLetters(column) + std::to_string(row);
}
