// The workbook reader on its own: small workbooks put together part by part, read back as rows
// of cell texts and problems.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "test_workbook.h"
#include "xlsx_sheet_reader.h"
#include "xlsx_styles.h"
#include "xlsx_workbook.h"

namespace {

// Wraps the given row elements in sheetData and a worksheet root, so an empty argument gives a
// sheet with no rows.
std::string Sheet(const std::string& rows)
{
    return WorksheetXml("<sheetData>" + rows + "</sheetData>");
}

// Starts from SmallWorkbookParts. Each test replaces or adds parts in the map before calling
// Bytes, which packs the current map.
struct Workbook {
    ZipParts parts = SmallWorkbookParts();
    std::string Bytes() const { return ZipPackage(parts); }
};

// Each field is left empty if its stage was never reached, so a failed open leaves sheet, rows and
// failure all "".
struct Read {
    std::string error;   // opening failed
    std::string sheet;   // the sheet read
    std::string rows;    // "row 2: A=x B!problem; row 3: …"
    std::string failure; // reading stopped early
};

// An empty sheetName lets the reader choose the sheet. Cell columns are zero-based, so A is 0 and
// AA is 26. A cell shows "=text" or "!problem" after its column, and a row problem comes before
// its cells.
Read ReadWorkbook(const std::string& bytes, const std::string& sheetName = "")
{
    Read read;
    auto archive = XlsxArchive::OpenMemory(bytes, read.error);
    if (!archive)
        return read;
    auto reader = XlsxSheetReader::Open(std::move(archive), sheetName, read.error);
    if (!reader)
        return read;
    read.sheet = reader->SheetName();
    XlsxRow row;
    while (reader->Next(row)) {
        read.rows += (read.rows.empty() ? "row " : "; row ") + std::to_string(row.number) + ":";
        if (!row.problem.empty())
            read.rows += " !" + row.problem;
        for (const XlsxCell& cell : row.cells)
            read.rows += " " + std::to_string(cell.column) +
                         (cell.problem.empty() ? "=" + cell.text : "!" + cell.problem);
    }
    read.failure = reader->Failure();
    return read;
}

// Only the worksheet part changes; the shared strings and styles of the small workbook stay, so
// s="1" and t="s" indices refer to them.
Read ReadRows(const std::string& rows)
{
    Workbook workbook;
    workbook.parts["xl/worksheets/sheet1.xml"] = Sheet(rows);
    return ReadWorkbook(workbook.Bytes());
}

struct CellCase {
    const char* name;
    std::string cell; // the <c> element in row 2
    std::string expected;
};

// Style 3 carries a unit format and still reads as a plain number, while styles 1 and 2 are date
// formats. Shared string 2 joins its runs and leaves out the phonetic guide. Index 3 is past the
// three strings. A row whose cells are all empty gives no entry at all. A cell without r takes the
// column after the previous one. AA2 is column 26.
const CellCase kCells[] = {
    {"number_as_stored", "<c r=\"B2\"><v>1500.5</v></c>", "row 2: 1=1500.5"},
    {"number_in_a_unit_format", "<c r=\"B2\" s=\"3\"><v>8</v></c>", "row 2: 1=8"},
    {"shared_string_from_runs_without_phonetics", "<c r=\"A2\" t=\"s\"><v>2</v></c>",
     "row 2: 0=GL-01"},
    {"inline_string", "<c r=\"C2\" t=\"inlineStr\"><is><t>四点支承</t></is></c>",
     "row 2: 2=四点支承"},
    {"boolean", "<c r=\"A2\" t=\"b\"><v>1</v></c><c r=\"B2\" t=\"b\"><v>0</v></c>",
     "row 2: 0=true 1=false"},
    {"formula_by_its_value", "<c r=\"B2\"><f>A2*2</f><v>3000</v></c>", "row 2: 1=3000"},
    {"string_formula_by_its_value", "<c r=\"B2\" t=\"str\"><f>A1&amp;\"x\"</f><v>idx</v></c>",
     "row 2: 1=idx"},
    {"cells_without_references_follow_on", "<c><v>1</v></c><c><v>2</v></c><c r=\"E2\"><v>5</v></c>",
     "row 2: 0=1 1=2 4=5"},
    {"empty_cells_are_left_out", "<c r=\"A2\" s=\"1\"/><c r=\"B2\"><v></v></c>", ""},
    {"formula_without_a_value", "<c r=\"C2\"><f>A2*2</f></c>",
     "row 2: 2!Sheet1!C2 holds a formula without a calculated value (=A2*2); open the workbook "
     "in Excel and save it, which calculates it"},
    {"built_in_date_format", "<c r=\"B2\" s=\"1\"><v>45000</v></c>",
     "row 2: 1!Sheet1!B2 holds a date or a time (45000 in a date format), not a number"},
    {"custom_date_format", "<c r=\"B2\" s=\"2\"><v>45000</v></c>",
     "row 2: 1!Sheet1!B2 holds a date or a time (45000 in a date format), not a number"},
    {"date_cell", "<c r=\"B2\" t=\"d\"><v>2024-05-01T00:00:00</v></c>",
     "row 2: 1!Sheet1!B2 holds a date (2024-05-01T00:00:00), not a number"},
    {"error_value", "<c r=\"AA2\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>",
     "row 2: 26!Sheet1!AA2 holds the error value #DIV/0!"},
    {"missing_shared_string", "<c r=\"A2\" t=\"s\"><v>3</v></c>",
     "row 2: 0!Sheet1!A2 holds a shared string (3) the workbook lacks"},
    {"cell_out_of_order", "<c r=\"B2\"><v>1</v></c><c r=\"A2\"><v>2</v></c>",
     "row 2: !the sheet's cell \"A2\" is out of place in row 2 1=1"},
    {"cell_of_another_row", "<c r=\"B3\"><v>1</v></c>",
     "row 2: !the sheet's cell \"B3\" is out of place in row 2"},
};

class XlsxCells : public testing::TestWithParam<CellCase> {};

TEST_P(XlsxCells, ReadAsASchedulesText)
{
    // Every case is a single row numbered 2, so the expected texts all start with "row 2:".
    const Read read = ReadRows("<row r=\"2\">" + GetParam().cell + "</row>");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.rows, GetParam().expected);
    EXPECT_EQ(read.failure, "");
}

INSTANTIATE_TEST_SUITE_P(Workbook, XlsxCells, testing::ValuesIn(kCells),
                         [](const auto& test) { return std::string(test.param.name); });

// Row 3 has no cells and is left out. The last row has no r attribute and is numbered 5, one past
// the row before it.
TEST(XlsxRows, NumberedAsInTheSheetWithBlankRowsLeftOut)
{
    const Read read = ReadRows("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
                               "<row r=\"3\"/><row r=\"4\"><c r=\"A4\"><v>7</v></c></row>"
                               "<row><c><v>8</v></c></row>");
    EXPECT_EQ(read.rows, "row 1: 0=id; row 4: 0=7; row 5: 0=8");
}

TEST(XlsxRows, OutOfOrderRowIsReportedAndReadingGoesOn)
{
    const Read read = ReadRows("<row r=\"5\"><c><v>1</v></c></row>"
                               "<row r=\"2\"><c><v>2</v></c></row>");
    // The backward row keeps its cells but is numbered 6, one past the previous row, and carries a
    // problem naming the r it gave.
    EXPECT_EQ(read.rows, "row 5: 0=1; row 6: !the sheet's row \"2\" is out of order 0=2");
}

TEST(XlsxRows, OverlongRowIsReportedAndKeptWithinBounds)
{
    // Two cells of kMaxRowBytes each give twice the limit. The cells kept then add up to exactly
    // the limit, and the next row is read normally.
    const std::string text(XlsxSheetReader::kMaxRowBytes, 'x');
    XlsxRow row;
    std::string error;
    Workbook workbook;
    workbook.parts["xl/worksheets/sheet1.xml"] =
        Sheet("<row r=\"1\"><c t=\"inlineStr\"><is><t>" + text +
              "</t></is></c><c t=\"inlineStr\"><is><t>" + text +
              "</t></is></c></row><row r=\"2\"><c><v>1</v></c></row>");
    const std::string bytes = workbook.Bytes();
    // OpenMemory's result goes straight into Open, and both write to `error`, so a failure at
    // either step shows in the ASSERT message.
    auto reader = XlsxSheetReader::Open(XlsxArchive::OpenMemory(bytes, error), "", error);
    ASSERT_TRUE(reader) << error;
    ASSERT_TRUE(reader->Next(row));
    EXPECT_EQ(row.problem, "the row holds more than 64 kB of text");
    std::size_t kept = 0;
    for (const XlsxCell& cell : row.cells)
        kept += cell.text.size();
    EXPECT_EQ(kept, XlsxSheetReader::kMaxRowBytes);
    ASSERT_TRUE(reader->Next(row));
    EXPECT_EQ(row.number, 2u);
    EXPECT_EQ(row.problem, "");
}

TEST(XlsxRows, DamagedSheetGivesTheRowsBeforeAndSaysWhy)
{
    // The second row closes <v> with </c>, so the XML parser stops there. The first row is still
    // returned, and the parser's message ends up in failure, not error.
    const Read read = ReadRows("<row r=\"1\"><c><v>1</v></c></row><row r=\"2\"><c><v>2</c>");
    EXPECT_EQ(read.rows, "row 1: 0=1");
    EXPECT_EQ(read.failure, "the sheet \"Sheet1\" is damaged: mismatched tag at line 1");
}

struct SheetCase {
    const char* name;
    std::string sheets; // <sheet> elements of the workbook part
    std::string asked;
    std::string read; // the sheet read, or the error
};

// Relationship rId1 points to sheet1, rId2 to sheet2 by an absolute target, and rId3 to a
// chartsheet. With no name asked, the first visible worksheet is read, and a hidden one only if
// nothing else is. A number picks a tab counting from 1, where hidden sheets are skipped but
// charts are counted, and a sheet named like the number wins over the tab. "0" is no tab and is
// looked up as a name.
const SheetCase kSheets[] = {
    {"first", "<sheet name=\"A\" r:id=\"rId1\"/><sheet name=\"B\" r:id=\"rId2\"/>", "", "A"},
    {"named", "<sheet name=\"A\" r:id=\"rId1\"/><sheet name=\"玻璃表\" r:id=\"rId2\"/>", "玻璃表",
     "玻璃表"},
    {"first_visible",
     "<sheet name=\"A\" state=\"hidden\" r:id=\"rId1\"/><sheet name=\"B\" r:id=\"rId2\"/>", "",
     "B"},
    {"hidden_when_no_other", "<sheet name=\"A\" state=\"hidden\" r:id=\"rId1\"/>", "", "A"},
    {"charts_are_not_worksheets",
     "<sheet name=\"Chart\" r:id=\"rId3\"/><sheet name=\"B\" r:id=\"rId2\"/>", "", "B"},
    {"unknown_name", "<sheet name=\"A\" r:id=\"rId1\"/><sheet name=\"B\" r:id=\"rId2\"/>", "C",
     "error: the workbook has no worksheet named \"C\"; it has \"A\", \"B\""},
    {"chart_named", "<sheet name=\"Chart\" r:id=\"rId3\"/>", "Chart",
     "error: the sheet \"Chart\" is a chart, not a worksheet"},
    {"no_worksheet", "<sheet name=\"Chart\" r:id=\"rId3\"/>", "",
     "error: the workbook has no worksheet"},
    {"by_tab", "<sheet name=\"A\" r:id=\"rId1\"/><sheet name=\"B\" r:id=\"rId2\"/>", "2", "B"},
    {"tabs_of_hidden_sheets_are_not_counted",
     "<sheet name=\"A\" state=\"hidden\" r:id=\"rId1\"/><sheet name=\"B\" r:id=\"rId2\"/>", "1",
     "B"},
    {"a_name_before_a_tab", "<sheet name=\"2\" r:id=\"rId1\"/><sheet name=\"B\" r:id=\"rId2\"/>",
     "2", "2"},
    {"tab_beyond_the_last", "<sheet name=\"A\" r:id=\"rId1\"/><sheet name=\"B\" r:id=\"rId2\"/>",
     "3", "error: the workbook has 2 sheets (\"A\", \"B\"), so no sheet 3"},
    {"tab_of_a_chart", "<sheet name=\"Chart\" r:id=\"rId3\"/><sheet name=\"B\" r:id=\"rId2\"/>",
     "1", "error: the sheet \"Chart\" is a chart, not a worksheet"},
    {"tab_zero", "<sheet name=\"A\" r:id=\"rId1\"/>", "0",
     "error: the workbook has no worksheet named \"0\"; it has \"A\""},
};

class XlsxSheets : public testing::TestWithParam<SheetCase> {};

TEST_P(XlsxSheets, ChosenByNameOrFirstVisible)
{
    Workbook workbook;
    // The sheets and the relationships are replaced together, so every r:id in the cases resolves.
    workbook.parts["xl/workbook.xml"] = WorkbookXml(GetParam().sheets);
    workbook.parts["xl/_rels/workbook.xml.rels"] = RelationshipsXml(
        "<Relationship Id=\"rId1\" Type=\"" + RelationshipType("worksheet") +
        "\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
        RelationshipType("worksheet") +
        "\" Target=\"/xl/worksheets/sheet2.xml\"/><Relationship Id=\"rId3\" Type=\"" +
        RelationshipType("chartsheet") + "\" Target=\"chartsheets/sheet1.xml\"/>");
    // Added so that rId2's target exists; sheet1 is already in the small workbook.
    workbook.parts["xl/worksheets/sheet2.xml"] = Sheet("");
    const Read read = ReadWorkbook(workbook.Bytes(), GetParam().asked);
    // Folds success and error into one string, so each case is checked with a single comparison.
    EXPECT_EQ(read.error.empty() ? read.sheet : "error: " + read.error, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Workbook, XlsxSheets, testing::ValuesIn(kSheets),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(XlsxPackage, WhatIsNoWorkbookIsNamed)
{
    // Text with no zip structure fails at opening, with a message that names what the input is
    // not.
    EXPECT_EQ(ReadWorkbook("id,a\n1,2\n").error,
              "this is not an Excel workbook (.xlsx): it is no zip package");
    // These eight bytes followed by anything are named as an old binary workbook or a
    // password-protected one, not as a file that is no zip package.
    EXPECT_EQ(ReadWorkbook(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "rest").error,
              "this is an Excel 97-2003 workbook (.xls) or a workbook saved with a password: "
              "save it as an Excel workbook (.xlsx) without a password");

    // The parts map is replaced entirely, so this zip holds only xl/workbook.bin and none of the
    // small workbook's parts.
    Workbook binary;
    binary.parts = {{"xl/workbook.bin", "x"}};
    EXPECT_EQ(ReadWorkbook(binary.Bytes()).error,
              "this is an Excel binary workbook (.xlsb): save it as an Excel workbook (.xlsx)");

    Workbook other;
    other.parts = {{"content.xml", "<x/>"}};
    EXPECT_EQ(ReadWorkbook(other.Bytes()).error,
              "this zip package holds no Excel workbook (.xlsx): no xl/workbook.xml");
}

// An empty shared-strings part fails the open with error. An empty worksheet part opens, then
// fails while it is read, with failure. A worksheet with an empty sheetData is no failure.
TEST(XlsxPackage, EmptyPartsAreDamaged)
{
    Workbook noStrings;
    noStrings.parts["xl/sharedStrings.xml"] = "";
    EXPECT_EQ(ReadWorkbook(noStrings.Bytes()).error,
              "xl/sharedStrings.xml in the workbook is damaged: no element found at line 1");
    const Read noSheet = ReadRows("");
    EXPECT_EQ(noSheet.failure, "");
    Workbook empty;
    empty.parts["xl/worksheets/sheet1.xml"] = "";
    EXPECT_EQ(ReadWorkbook(empty.Bytes()).failure,
              "the sheet \"Sheet1\" is damaged: no element found at line 1");
}

// The document type declaration is refused itself, before any entity is expanded, and the message
// names the part.
TEST(XlsxPackage, DocumentTypesAreRefused)
{
    // An entity that expands a thousandfold per level would fill the memory.
    Workbook workbook;
    workbook.parts["xl/sharedStrings.xml"] =
        "<!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<sst><si><t>&b;</t></si></sst>";
    EXPECT_EQ(ReadWorkbook(workbook.Bytes()).error,
              "xl/sharedStrings.xml in the workbook is damaged: it declares a document type, "
              "which no workbook part has");
}

// A relative target is joined to the base folder, a leading "/" starts from the package root, "."
// is dropped, ".." goes up one folder, and a ".." above the root stays at the root.
TEST(XlsxPackage, TargetsResolveLikePartNames)
{
    EXPECT_EQ(ResolveTarget("xl/", "worksheets/sheet1.xml"), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(ResolveTarget("xl/", "/xl/worksheets/sheet1.xml"), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(ResolveTarget("xl/sub/", "../sharedStrings.xml"), "xl/sharedStrings.xml");
    EXPECT_EQ(ResolveTarget("", "./xl/workbook.xml"), "xl/workbook.xml");
    EXPECT_EQ(ResolveTarget("", "../../x.xml"), "x.xml");
}

// A date is recognized through a locale prefix such as [$-804], a colour such as [Red], and an
// elapsed-time bracket such as [h]. Letters inside quotes, after a backslash or after _ are not
// dates, and neither are the exponent E and text with an unclosed quote.
TEST(XlsxStyles, DateFormatsAreTold)
{
    for (const char* code : {"yyyy-mm-dd", "m/d/yy", "h:mm AM/PM", "[h]:mm:ss",
                             "[$-804]yyyy年m月d日", "[Red]dd.mm.yyyy", "mmm"})
        EXPECT_TRUE(IsDateFormat(code)) << code;
    for (const char* code : {"General", "0.00", "#,##0.0_);[Red](#,##0.0)", "0\" mm\"", "0\\m",
                             "0.0E+00", "@", "[Red]0.0", "0_m", "\"unclosed"})
        EXPECT_FALSE(IsDateFormat(code)) << code;
}

// The column is zero-based and the row is one-based, so (2, 7) gives C7 and column 16383 gives
// XFD. A sheet name with a space or an apostrophe is quoted, with the apostrophe doubled.
TEST(XlsxCellNames, QuotedLikeExcel)
{
    EXPECT_EQ(XlsxSheetReader::CellName("Sheet1", 2, 7), "Sheet1!C7");
    EXPECT_EQ(XlsxSheetReader::CellName("玻璃表", 25, 1), "玻璃表!Z1");
    EXPECT_EQ(XlsxSheetReader::CellName("My sheet", 26, 10), "'My sheet'!AA10");
    EXPECT_EQ(XlsxSheetReader::CellName("O'Brien", 16383, 1048576), "'O''Brien'!XFD1048576");
}

} // namespace
