// A reader of comma-separated records after RFC 4180: fields separated by commas, records by
// CRLF, LF or a lone CR; a field in double quotes may hold commas, line breaks and doubled
// quotes. It reads one record at a time and keeps no more than one record in memory.
//
// A broken record does not stop the reading: it comes back with a problem, and the reader
// goes on where the next record most likely begins. A quote that is never closed is taken to
// end on its own line, so the lines after it are read again as records of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "byte_source.h"

struct CsvRecord {
    std::uint64_t line = 0;               // line on which the record starts, from 1
    std::vector<std::string_view> fields; // valid until the next call of Next
    std::string problem;                  // empty when the record is well formed
    std::uint64_t lastLine = 0;           // line on which the record ends
    std::uint64_t quoteOpenedOn = 0;      // a quoted field that runs over lines opened here
};

class CsvReader {
public:
    // Longest record kept, in bytes; a longer one is reported and skipped.
    static constexpr std::size_t kMaxRecordBytes = 64 * 1024;

    explicit CsvReader(ByteSource& input) : in_(input) {}

    // The next record; false at the end of the input. Lines that hold nothing at all are
    // passed over (they hold no field, not even an empty one).
    bool Next(CsvRecord& record);

    // True when reading stopped at a line longer than kEndlessRecordBytes: the input is not a
    // schedule, and the line it gave up on is `Line`.
    bool Endless() const { return endless_; }
    std::uint64_t Line() const { return line_; }

private:
    enum class FieldEnd { Separator, RecordEnd };

    bool ReadWholePlainLine(char first, CsvRecord& record);
    FieldEnd ReadQuoted(int& ch, CsvRecord& record);
    FieldEnd ReadPlain(int& ch, CsvRecord& record);
    FieldEnd Unclosed(CsvRecord& record, std::uint64_t openedOn, std::size_t firstBreakAt,
                      bool tooLong);
    FieldEnd FinishField(int ch);
    void SkipRestOfLine(int ch);
    // Many empty fields cost memory too, so each separator counts as a byte.
    bool TooLong() const { return text_.size() + fieldEnds_.size() > kMaxRecordBytes; }
    void NoteProblem(CsvRecord& record, const std::string& problem);

    ByteSource& in_;
    std::uint64_t line_ = 1;
    std::string text_;                   // the fields of the record, one after another
    std::vector<std::size_t> fieldEnds_; // where each field ends in text_
    std::string afterBreak_;             // raw bytes after a line break inside quotes
    std::uint64_t lastLine_ = 0;         // the line the last record ended on
    bool endless_ = false;
};
