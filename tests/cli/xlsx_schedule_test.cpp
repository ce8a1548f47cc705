// A worksheet read as a schedule: the header, the rows that leave out empty cells, cells that
// hold no input, the results of a results workbook, and a workbook arriving on a pipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule_reader.h"
#include "test_workbook.h"

namespace {

// A row as the readers hand it on: "line 3: id=W2 t1=8 a=1500 | problem".
std::string Describe(const RawPane& pane)
{
    std::string text = "line " + std::to_string(pane.line) + ":";
    for (int i = 0; i < kColumnCount; ++i)
        if (pane.present[i])
            text += " " + std::string(InfoOf(static_cast<Column>(i)).name) + "=" +
                    std::string(pane.text[i]);
    for (const std::string& problem : pane.problems)
        text += " | " + problem;
    return text;
}

struct Schedule {
    std::vector<std::string> rows;
    ReadReport report;
};

// Reads the workbook as from standard input, in small pieces, as a pipe brings it.
Schedule ReadSchedule(const std::string& sheetRows, const std::string& worksheet = "")
{
    ZipParts parts = SmallWorkbookParts();
    parts["xl/worksheets/sheet1.xml"] = WorksheetXml("<sheetData>" + sheetRows + "</sheetData>");
    const std::string bytes = ZipPackage(parts);
    const auto input = ByteSource::FromMemory(bytes, 7);
    Schedule schedule;
    schedule.report = ReadXlsxSchedule("-", *input, "<stdin>", worksheet, [&](const RawPane& pane) {
        schedule.rows.push_back(Describe(pane));
    });
    return schedule;
}

std::string Cell(const std::string& reference, const std::string& content,
                 const std::string& attributes = "")
{
    return "<c r=\"" + reference + "\"" + attributes + ">" + content + "</c>";
}
std::string Text(const std::string& reference, const std::string& text)
{
    return Cell(reference, "<is><t>" + text + "</t></is>", " t=\"inlineStr\"");
}
std::string Number(const std::string& reference, const std::string& value,
                   const std::string& attributes = "")
{
    return Cell(reference, "<v>" + value + "</v>", attributes);
}
std::string Row(int number, const std::string& cells)
{
    return "<row r=\"" + std::to_string(number) + "\">" + cells + "</row>";
}

const std::string kHeader = Row(1, Cell("A1", "<v>0</v>", " t=\"s\"") + Text("B1", "a") +
                                       Text("C1", "status") + Text("D1", "t1"));

TEST(XlsxSchedule, RowsAreReadUnderTheHeader)
{
    const Schedule read =
        ReadSchedule(kHeader +
                     // a row that ends early leaves its last columns empty, as in the sheet
                     Row(2, Cell("A2", "<v>2</v>", " t=\"s\"") + Number("B2", "1500")) +
                     // a blank row between panes holds no pane
                     Row(3, Text("A3", " ")) +
                     Row(5, Text("A5", "W2") + Number("B5", "1234.5678") + Text("C5", "ok") +
                                Number("D5", "8")));
    ASSERT_FALSE(read.report.failure) << read.report.failure->message;
    EXPECT_EQ(read.rows, (std::vector<std::string>{"line 2: id=GL-01 t1= a=1500",
                                                   "line 5: id=W2 t1=8 a=1234.5678"}));
    // The results column "status" is passed over, not a fault of the header.
    EXPECT_EQ(read.report.notes, "");
}

TEST(XlsxSchedule, CellsThatHoldNoInputMakeTheirRowAnInputError)
{
    const Schedule read = ReadSchedule(
        kHeader + Row(2, Text("A2", "date") + Number("B2", "45000", " s=\"1\"")) +
        Row(3, Text("A3", "error") + Cell("B3", "<v>#DIV/0!</v>", " t=\"e\"")) +
        // the results of a results workbook are not read, whatever they hold
        Row(4, Text("A4", "stale result") + Number("B4", "1500") +
                   Cell("C4", "<f>IF(B4&gt;0,\"ok\")</f>")) +
        Row(5, Text("A5", "note beside") + Number("B5", "1500") + Text("F5", "see drawing")));
    EXPECT_EQ(read.rows,
              (std::vector<std::string>{
                  "line 2: id=date t1= a= | Sheet1!B2 holds a date or a time (45000 in a date "
                  "format), not a number",
                  "line 3: id=error t1= a= | Sheet1!B3 holds the error value #DIV/0!",
                  "line 4: id=stale result t1= a=1500",
                  "line 5: id=note beside t1= a=1500 | column 6 has no name in the header but "
                  "holds \"see drawing\""}));
}

TEST(XlsxSchedule, WhatIsNoScheduleIsAFailure)
{
    EXPECT_EQ(ReadSchedule("").report.failure->message,
              "the worksheet \"Sheet1\" is empty: it has no header row and no panes");
    EXPECT_EQ(ReadSchedule(kHeader, "notes").report.failure->message,
              "the workbook has no worksheet named \"notes\"; it has \"Sheet1\"");
    const auto notAWorkbook = ByteSource::FromMemory("id,a\nW1,1500\n", 4);
    EXPECT_EQ(
        ReadXlsxSchedule("-", *notAWorkbook, "<stdin>", "", [](const RawPane&) {}).failure->message,
        "this is not an Excel workbook (.xlsx): it is no zip package");
}

} // namespace
