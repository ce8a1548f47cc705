// CSV schedules: a table whose first record is the header (table_schedule.h), read record by
// record. What cannot be a CSV schedule at all (a zip package, binary data, text in a code page)
// is told from the header row.
#include "csv_reader.h"
#include "schedule_reader.h"
#include "table_schedule.h"
#include "text_util.h"

ReadReport ReadCsvSchedule(ByteSource& input, std::string_view sourceName, const PaneSink& sink)
{
    ReadReport report;
    input.SkipByteOrderMark();
    CsvReader reader(input);
    CsvRecord record;
    const auto endless = [&] {
        return ReadFailure{"line " + std::to_string(reader.Line()) + " runs on for more than " +
                           std::to_string(kEndlessRecordBytes >> 20) +
                           " MB without a line break: this is not a CSV schedule (binary or "
                           "endless input?)"};
    };
    if (!reader.Next(record)) {
        if (reader.Endless())
            report.failure = endless();
        else if (!input.ReadError().empty())
            report.failure = ReadFailure{"cannot read: " + input.ReadError()};
        else
            report.failure = ReadFailure{"the file is empty: it has no header row and no panes"};
        return report;
    }

    std::string headerText;
    for (const std::string_view field : record.fields)
        headerText.append(field);
    if (headerText.rfind("PK\x03\x04", 0) == 0) {
        report.failure = ReadFailure{"this is a zip file (a workbook?), not a CSV schedule: read "
                                     "a workbook with --input-format xlsx"};
        return report;
    }
    const std::size_t binary = FindBinaryByte(headerText);
    if (binary != std::string::npos) {
        const std::string byte = QuoteForMessage(headerText.substr(binary, 1));
        const bool codePage = static_cast<unsigned char>(headerText[binary]) >= 0x80;
        report.failure = ReadFailure{
            codePage ? "the header row is not UTF-8 text (byte " + byte +
                           "): save the schedule as CSV UTF-8"
                     : "the first line holds binary data, so this is not a CSV schedule (byte " +
                           byte + ")"};
        return report;
    }

    const TableHeader header = ReadTableHeader(record);
    RawPane pane;
    pane.source = sourceName;
    report.notes = HeaderNotes(header);
    if (header.missing) {
        FillPane(header, record, pane);
        sink(pane);
    }
    while (reader.Next(record)) {
        if (AllBlank(record))
            continue;
        FillPane(header, record, pane);
        sink(pane);
    }
    if (reader.Endless())
        report.failure = endless();
    else if (!input.ReadError().empty())
        report.failure = ReadFailure{"reading stopped: " + input.ReadError()};
    return report;
}
