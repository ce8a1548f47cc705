// The writers from the inside: a schedule with awkward labels and refused texts goes through
// the whole chain and its JSON and CSV come back intact, one record per pane, in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "csv_reader.h"
#include "output_table.h"
#include "pane_processor.h"
#include "pane_writer.h"
#include "schedule_reader.h"

namespace {

// Labels that a careless writer would break: separators, quotes, line breaks, Chinese text,
// and a cell with a control byte that the field rules refuse.
const std::string kSchedule = "id,support,build,a,height\n"
                              "\"north, level 3\",four-edges,insulating,1500,30\n"
                              "\"say \"\"A\"\"\",two-edges,monolithic,1200,30\n"
                              "\"two\nlines\",四点支承,单片玻璃,1500,30\n"
                              "幕墙-1,four-edges,insulating,15\x01,30\n"
                              "six,six-points,insulating,1500,30\n";

// The ids as the CSV reader gives them back in schedule order: the comma stays inside the quoted
// field, doubled quotes become one, and the quoted line break stays in the id. The fourth row is
// refused for the control byte in column a.
const char* const kIds[] = {"north, level 3", "say \"A\"", "two\nlines", "幕墙-1", "six"};
const char* const kStatus[] = {"ok", "ok", "ok", "input-error", "invalid-geometry"};

// Everything written to the temporary file `out`, which is closed.
std::string ReadBackAndClose(std::FILE* out)
{
    // The writer leaves the position at the end of the file, so rewinding is needed before
    // reading. The file is closed here and must not be used afterwards.
    std::string text;
    std::rewind(out);
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, out)) > 0;)
        text.append(chunk, got);
    std::fclose(out);
    return text;
}

// Selects every output column in its own order, 0 to n-1, so each record should hold
// OutputColumns().size() fields.
std::string Produce(OutputFormat format)
{
    std::FILE* out = std::tmpfile();
    std::vector<int> columns;
    for (std::size_t i = 0; i < OutputColumns().size(); ++i)
        columns.push_back(static_cast<int>(i));
    std::unique_ptr<PaneWriter> writer =
        format == OutputFormat::Csv
            ? MakeCsvWriter(out, columns)
            : MakeJsonWriter(out, columns, format == OutputFormat::JsonLines);
    // One RowCells is refilled for each pane. The lambda captures it and the writer by reference,
    // so both must outlive the processor and the reading.
    RowCells cells;
    PaneProcessor processor([&](const PaneReport& r) { writer->Write(cells.Fill(r)); }, nullptr);
    const auto source = ByteSource::FromMemory(kSchedule, 7);
    const ReadReport report =
        ReadCsvSchedule(*source, "s.csv", [&](const RawPane& pane) { processor.Process(pane); });
    // The refused cell is a problem of its own row, not a failure of the read, so reading goes on
    // to the last row.
    EXPECT_FALSE(report.failure);
    std::string error;
    // Finish comes before the file is read back, and its error text is shown if it fails.
    EXPECT_TRUE(writer->Finish(error)) << error;
    return ReadBackAndClose(out);
}

// ASSERT_EQ returns early on a wrong count, so panes[i] never goes past kIds. Each pane has
// exactly one key per output column, so a column with no value still appears, as null.
void ExpectPanes(const nlohmann::json& panes)
{
    ASSERT_EQ(panes.size(), std::size(kIds));
    for (std::size_t i = 0; i < panes.size(); ++i) {
        const nlohmann::json& pane = panes[i];
        EXPECT_EQ(pane.size(), OutputColumns().size());
        EXPECT_EQ(pane["id"], kIds[i]);
        EXPECT_EQ(pane["status"], kStatus[i]);
    }
    // Full precision: more digits than the dialog's six, and the same value.
    const double stress1 = panes[0]["stress1"];
    // Close to 15.1444 but with a longer dump, so the JSON carries more than six significant
    // digits.
    EXPECT_NEAR(stress1, 15.1444, 5e-5);
    EXPECT_NE(panes[0]["stress1"].dump().size(), std::string("15.1444").size());
    // A value that is exactly 1.2 is written in its shortest form, not padded with digits.
    EXPECT_EQ(panes[0]["shape_coeff"].dump(), "1.2");
    EXPECT_TRUE(panes[1]["stress2"].is_null()); // monolithic: no ply 2
    EXPECT_EQ(panes[1]["check_stress2"], nullptr);
    // The opening pane checks, and is told of its 5 mm plies of framed insulating glass.
    EXPECT_NE(panes[0]["message"].get<std::string>().find(
                  "detailing: a ply of framed insulating glass is thinner than 6 mm"),
              std::string::npos);
    // The control byte 0x01 is replaced by U+FFFD, whose UTF-8 bytes are EF BF BD, so the JSON
    // text stays valid.
    EXPECT_EQ(panes[3]["a"], "15\xEF\xBF\xBD"); // the refused text, made safe
    EXPECT_NE(panes[3]["message"].get<std::string>().find("s.csv:6: column a: holds binary"),
              std::string::npos);
    EXPECT_TRUE(panes[3]["stress1"].is_null());
}

TEST(OutputFormats, JsonArrayHoldsEveryPaneIntact)
{
    ExpectPanes(nlohmann::json::parse(Produce(OutputFormat::Json)));
}

TEST(OutputFormats, JsonLinesHoldOnePanePerLine)
{
    // The split works only if the writer escapes the line break inside "two\nlines". Otherwise
    // that pane would break into two pieces that do not parse.
    const std::string text = Produce(OutputFormat::JsonLines);
    nlohmann::json panes = nlohmann::json::array();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        panes.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    // start equals the size only if the text ends with a newline and nothing follows the last one.
    EXPECT_EQ(start, text.size());
    ExpectPanes(panes);
}

TEST(OutputFormats, CsvReadsBackWithEveryLabel)
{
    const std::string text = Produce(OutputFormat::Csv);
    // The first record is the header, which must have as many fields as there are columns.
    const auto source = ByteSource::FromMemory(text, 1 << 16);
    CsvReader reader(*source);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    ASSERT_EQ(record.fields.size(), OutputColumns().size());
    for (const char* id : kIds) {
        ASSERT_TRUE(reader.Next(record));
        EXPECT_TRUE(record.problem.empty());
        EXPECT_EQ(record.fields.size(), OutputColumns().size());
        EXPECT_EQ(record.fields[0], id);
    }
    // No extra record after the last id, so the embedded line break did not split a row.
    EXPECT_FALSE(reader.Next(record));
}

// The CSV text of `rows` under `columns`, without the header line.
std::string CsvRows(const std::vector<int>& columns, const std::vector<std::vector<Cell>>& rows)
{
    std::FILE* out = std::tmpfile();
    const std::unique_ptr<PaneWriter> writer = MakeCsvWriter(out, columns);
    for (const std::vector<Cell>& row : rows)
        writer->Write(row);
    std::string error;
    EXPECT_TRUE(writer->Finish(error)) << error;
    const std::string text = ReadBackAndClose(out);
    // Drops everything up to and including the first newline, which ends the header line.
    return text.substr(text.find('\n') + 1);
}

// integer is filled only for Integer and Flag cells and is 0 otherwise; shown holds the value
// rounded to float.
Cell CellOf(CellKind kind, double value)
{
    Cell cell;
    cell.kind = kind;
    cell.value = value;
    cell.shown = static_cast<float>(value);
    cell.integer =
        kind == CellKind::Integer || kind == CellKind::Flag ? static_cast<std::uint64_t>(value) : 0;
    return cell;
}

Cell TextCell(std::string_view text)
{
    Cell cell;
    cell.kind = CellKind::Text;
    cell.text = text;
    return cell;
}

struct CsvFieldCase {
    const char* name;
    Cell cell;
    std::string field;
};

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// Rules shown by the cases: a field is quoted when it holds a comma, quote, line feed or carriage
// return, and quotes inside are doubled. Text starting with =, @, a tab, a carriage return or a
// lone "-" gets a leading apostrophe, while signed numbers such as "-5" do not. Result and Ratio
// cells use six significant digits (15.144412 becomes 15.1444, 1e-7 becomes 1e-07). Input cells
// use their float's shortest form (1/3 becomes 0.33333334). Integer cells use the integer field.
const CsvFieldCase kCsvFields[] = {
    {"Empty", Cell{}, ""},
    {"PlainText", TextCell("four-points"), "four-points"},
    {"EmptyText", TextCell(""), ""},
    {"ChineseText", TextCell("幕墙-1"), "幕墙-1"},
    {"Separator", TextCell("north, level 3"), "\"north, level 3\""},
    {"Quotes", TextCell("say \"A\""), "\"say \"\"A\"\"\""},
    {"LineBreak", TextCell("two\nlines"), "\"two\nlines\""},
    {"CarriageReturnInside", TextCell("a\rb"), "\"a\rb\""},
    {"Formula", TextCell("=SUM(A1)"), "'=SUM(A1)"},
    {"AtSign", TextCell("@x"), "'@x"},
    {"LoneMinus", TextCell("-"), "'-"},
    {"LeadingTab", TextCell("\tx"), "'\tx"},
    {"LeadingCarriageReturn", TextCell("\rx"), "\"'\rx\""},
    {"FormulaWithQuotes", TextCell("=a,\"b\""), "\"'=a,\"\"b\"\"\""},
    {"NegativeNumber", TextCell("-5"), "-5"},
    {"SignedNumber", TextCell("+1.5"), "+1.5"},
    {"NumberWithExponent", TextCell("-1e3"), "-1e3"},
    {"FloatSixDigits", CellOf(CellKind::Float, 0.45), "0.45"},
    {"ResultAsShown", CellOf(CellKind::Result, 15.144412), "15.1444"},
    {"ResultNotANumber", CellOf(CellKind::Result, kNan), "nan"},
    {"RatioSixDigits", CellOf(CellKind::Ratio, 0.2267961234), "0.226796"},
    {"RatioSmall", CellOf(CellKind::Ratio, 1e-7), "1e-07"},
    {"InputShortest", CellOf(CellKind::Input, 265.3), "265.3"},
    {"InputInFull", CellOf(CellKind::Input, 1.0 / 3.0), "0.33333334"},
    {"InputInfinite", CellOf(CellKind::Input, -kInfinity), "-inf"},
    {"InputNotANumber", CellOf(CellKind::Input, kNan), "nan"},
    {"Integer", CellOf(CellKind::Integer, 12345678901234.0), "12345678901234"},
    {"Flag", CellOf(CellKind::Flag, 1), "1"},
};

// Each case fills column 0 only and selects just that column, so the row is the field followed by
// a newline.
TEST(CsvWriter, WritesEachKindOfCellAsItsField)
{
    for (const CsvFieldCase& c : kCsvFields) {
        std::vector<Cell> row(OutputColumns().size());
        row[0] = c.cell;
        EXPECT_EQ(CsvRows({0}, {row}), c.field + "\n") << c.name;
    }
}

// Column 3 is left as an empty Cell and comes out as an empty field between its commas; "a,b" is
// quoted.
TEST(CsvWriter, WritesTheSelectedColumnsInTheirOrder)
{
    std::vector<Cell> row(OutputColumns().size());
    row[0] = TextCell("P-1");
    row[1] = CellOf(CellKind::Integer, 7);
    row[2] = TextCell("a,b");
    EXPECT_EQ(CsvRows({2, 0, 3, 1}, {row}), "\"a,b\",P-1,,7\n");
}

// Each 100000-quote field becomes 200000 quotes inside two enclosing quotes. The short row after
// it must come out unchanged.
TEST(CsvWriter, ARowFarLongerThanThoseBeforeItIsWrittenWhole)
{
    std::vector<Cell> shortRow(OutputColumns().size());
    shortRow[0] = TextCell("x");
    const std::string quotes(100000, '"');
    std::vector<Cell> longRow = shortRow;
    longRow[0] = TextCell(quotes);
    longRow[1] = TextCell(quotes);
    const std::string field = '"' + std::string(2 * quotes.size(), '"') + '"';
    EXPECT_EQ(CsvRows({0, 1}, {shortRow, longRow, shortRow}),
              "x,\n" + field + ',' + field + "\nx,\n");
}

} // namespace
