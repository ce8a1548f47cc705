// A byte-at-a-time state machine. Plain fields are copied as they come; quoted fields lose
// their quotes and their doubled quotes. Positions are counted in lines, as editors show them.
#include "csv_reader.h"

#include <algorithm>

namespace {

bool IsLineBreak(int ch)
{
    return ch == '\n' || ch == '\r';
}

// The bytes that end or quote a field (find_first_of would call memchr for every byte).
bool IsSpecial(char ch)
{
    return ch == ',' || ch == '"' || ch == '\n' || ch == '\r';
}

bool EndsField(int ch)
{
    return ch == ',' || IsLineBreak(ch) || ch == ByteSource::kEnd;
}

} // namespace

void CsvReader::NoteProblem(CsvRecord& record, const std::string& problem)
{
    if (record.problem.empty())
        record.problem = problem;
}

bool CsvReader::Next(CsvRecord& record)
{
    record.fields.clear();
    record.problem.clear();
    record.quoteOpenedOn = 0;
    text_.clear();
    fieldEnds_.clear();

    if (endless_)
        return false;
    int ch = in_.Get();
    while (IsLineBreak(ch)) {
        if (ch == '\r' && in_.Peek() == '\n')
            in_.Get();
        ++line_;
        ch = in_.Get();
    }
    if (ch == ByteSource::kEnd)
        return false;
    record.line = line_;
    if (ReadWholePlainLine(static_cast<char>(ch), record))
        return true;

    for (;;) {
        const FieldEnd end = ch == '"' ? ReadQuoted(ch, record) : ReadPlain(ch, record);
        fieldEnds_.push_back(text_.size());
        if (end == FieldEnd::RecordEnd)
            break;
        ch = in_.Get();
    }

    if (endless_)
        return false;
    record.lastLine = lastLine_;
    std::size_t start = 0;
    for (const std::size_t fieldEnd : fieldEnds_) {
        record.fields.emplace_back(text_.data() + start, fieldEnd - start);
        start = fieldEnd;
    }
    return true;
}

// Almost every record of a schedule is one line of plain fields that the input holds whole in
// its buffer. Such a line is looked over once for the commas, copied in one piece, and its fields
// point into the copy. Any other line (a quote, a carriage return, a row too long, a line the
// buffer does not hold to its end) is left to the byte-at-a-time reading: nothing has been taken
// from the input then but `first`.
bool CsvReader::ReadWholePlainLine(char first, CsvRecord& record)
{
    if (first == '"')
        return false;
    const std::string_view rest = in_.Buffered();
    // `first` and the bytes before the line break make the line, at most kMaxRecordBytes long.
    const std::size_t restLimit = std::min(rest.size(), kMaxRecordBytes);
    if (first == ',')
        fieldEnds_.push_back(0);
    std::size_t length = 0;
    while (length < restLimit && rest[length] != '\n') {
        const char ch = rest[length];
        if (ch == '"' || ch == '\r') {
            fieldEnds_.clear();
            return false;
        }
        if (ch == ',')
            fieldEnds_.push_back(length + 1); // where the field ends in text_, the whole line
        ++length;
    }
    if (length == restLimit) {
        fieldEnds_.clear();
        return false;
    }
    fieldEnds_.push_back(length + 1);
    text_ = first;
    text_.append(rest.substr(0, length));
    in_.Skip(length + 1); // the line break as well
    lastLine_ = line_;
    ++line_;

    record.lastLine = lastLine_;
    std::size_t start = 0;
    for (const std::size_t fieldEnd : fieldEnds_) {
        record.fields.emplace_back(text_.data() + start, fieldEnd - start);
        start = fieldEnd + 1; // past the comma
    }
    return true;
}

// Consumes the byte that ended a field: a separator, a line break or the end.
CsvReader::FieldEnd CsvReader::FinishField(int ch)
{
    if (ch == ',')
        return FieldEnd::Separator;
    lastLine_ = line_;
    if (ch == '\r' && in_.Peek() == '\n')
        in_.Get();
    if (IsLineBreak(ch))
        ++line_;
    return FieldEnd::RecordEnd;
}

void CsvReader::SkipRestOfLine(int ch)
{
    std::uint64_t skipped = 0;
    while (!IsLineBreak(ch) && ch != ByteSource::kEnd) {
        if (++skipped > kEndlessRecordBytes) {
            endless_ = true;
            return;
        }
        ch = in_.Get();
    }
    FinishField(ch);
}

CsvReader::FieldEnd CsvReader::ReadPlain(int& ch, CsvRecord& record)
{
    for (;;) {
        if (EndsField(ch))
            return FinishField(ch);
        if (ch == '"')
            NoteProblem(record, "a quote inside an unquoted field of column " +
                                    std::to_string(fieldEnds_.size() + 1) +
                                    " (put the whole field in quotes and double the quote)");
        text_ += static_cast<char>(ch);
        // The ordinary bytes that follow are taken in bulk, straight from the buffer.
        const std::string_view buffered = in_.Buffered();
        std::size_t plain = 0;
        while (plain < buffered.size() && !IsSpecial(buffered[plain]))
            ++plain;
        const std::string_view run = buffered.substr(0, plain);
        text_.append(run);
        in_.Skip(run.size());
        if (TooLong()) {
            NoteProblem(record, "the row is longer than " + std::to_string(kMaxRecordBytes) +
                                    " bytes (fields and separators)");
            SkipRestOfLine(in_.Get());
            return FieldEnd::RecordEnd;
        }
        ch = in_.Get();
    }
}

CsvReader::FieldEnd CsvReader::ReadQuoted(int& ch, CsvRecord& record)
{
    const std::uint64_t openedOn = line_;
    std::size_t firstBreakAt = std::string::npos; // in text_, where the first line break stands
    afterBreak_.clear();

    for (;;) {
        ch = in_.Get();
        if (ch == ByteSource::kEnd)
            return Unclosed(record, openedOn, firstBreakAt, false);
        if (ch == '"') {
            if (in_.Peek() != '"')
                break;
            in_.Get();
            if (firstBreakAt != std::string::npos)
                afterBreak_ += '"';
        }
        if (firstBreakAt != std::string::npos) {
            afterBreak_ += static_cast<char>(ch);
        } else if (IsLineBreak(ch)) {
            firstBreakAt = text_.size();
            if (ch == '\r' && in_.Peek() == '\n') {
                // The pair is one break: both stay in the field.
                text_ += '\r';
                ch = in_.Get();
            }
        }
        if (ch == '\n' || (ch == '\r' && in_.Peek() != '\n'))
            ++line_;
        text_ += static_cast<char>(ch);
        if (TooLong())
            return Unclosed(record, openedOn, firstBreakAt, true);
    }

    if (firstBreakAt != std::string::npos)
        record.quoteOpenedOn = openedOn;
    // After the closing quote only a separator or the end of the record may follow.
    ch = in_.Get();
    if (!EndsField(ch)) {
        NoteProblem(record, "text after the closing quote in column " +
                                std::to_string(fieldEnds_.size() + 1));
        while (!EndsField(ch)) {
            text_ += static_cast<char>(ch);
            if (TooLong()) {
                SkipRestOfLine(ch);
                return FieldEnd::RecordEnd;
            }
            ch = in_.Get();
        }
    }
    return FinishField(ch);
}

// A quote that runs to the end of the input, or past the longest record, is taken to end with
// its own line: whatever followed that line break is read again as the next records.
CsvReader::FieldEnd CsvReader::Unclosed(CsvRecord& record, std::uint64_t openedOn,
                                        std::size_t firstBreakAt, bool tooLong)
{
    NoteProblem(record, "column " + std::to_string(fieldEnds_.size() + 1) +
                            " opens a quote on line " + std::to_string(openedOn) +
                            (tooLong ? " that is still open " + std::to_string(kMaxRecordBytes) +
                                           " bytes later"
                                     : " that is never closed"));
    if (firstBreakAt != std::string::npos) {
        text_.resize(firstBreakAt);
        line_ = openedOn + 1;
        lastLine_ = openedOn;
        in_.Unread(afterBreak_);
    } else if (tooLong) {
        SkipRestOfLine(in_.Get());
    } else {
        lastLine_ = line_; // the input ends on the quote's own line
    }
    return FieldEnd::RecordEnd;
}
